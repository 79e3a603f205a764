/*
 * Scans the embedded resources in order for an exact name match and decodes the match anew on each
 * call.
 */
#include "host/gfx/resources.h"

#include "host/gfx/bmp.h"
#include "host/gfx/embedded_resources.h"

namespace host {

Bitmap LoadBitmapResource(std::string_view name) {
    for (const EmbeddedResource& resource : EmbeddedResources()) {
        if (name == resource.Name) return DecodeBmp({resource.Data, resource.Size}).Image;
    }
    return Bitmap();
}

}  // namespace host
