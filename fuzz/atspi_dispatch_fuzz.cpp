// Any bytes as a client of the accessibility bridge: method calls with any path (the objects of
// VIRErEzid's forms and of a form of the host's own controls, list rows, destroyed controls,
// numbers and strings of no object), any interface and member, and arguments of the method's
// own signature with any values or of any other shape, while controls are destroyed and the
// loop runs in between. Every call must come back with a reply or an error, its values whole,
// and nothing may reach outside its memory.

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "demo/demo_forms.h"
#include "host/access/access_tree.h"
#include "host/access/atspi_dispatch.h"
#include "host/access/atspi_methods.h"
#include "host/access/atspi_protocol.h"
#include "host/backend/headless/headless_backend.h"
#include "host/ui/application.h"
#include "host/widgets/edit_box.h"
#include "host/widgets/label.h"
#include "host/widgets/list_box.h"
#include "host/widgets/splitter.h"

namespace {

using host::DBusValue;

// Counts the steps of one run, destroyed controls and clock advances included, so the calls may be
// fewer than 64.
constexpr int kMaxCalls = 64;
// At this depth AnyValue offers only its basic types, which ends the recursion.
constexpr std::size_t kMaxDepth = 3;
constexpr std::size_t kMaxText = 64;

// Serves twice: as the interface of a call and, through AnyText, as a string argument, since the
// Properties methods take an interface name as their first argument.
const std::array<std::string, 12> kInterfaces{"org.a11y.atspi.Accessible",
                                              "org.a11y.atspi.Application",
                                              "org.a11y.atspi.Component",
                                              "org.a11y.atspi.Action",
                                              "org.a11y.atspi.Value",
                                              "org.a11y.atspi.Text",
                                              "org.a11y.atspi.EditableText",
                                              "org.a11y.atspi.Selection",
                                              "org.a11y.atspi.Cache",
                                              "org.freedesktop.DBus.Properties",
                                              "org.freedesktop.DBus.Introspectable",
                                              ""};

// Every member the bridge knows, with the signature it wants, and the property names.
struct Vocabulary {
    // Name first, then the signature, which AnyCall reads as one character per argument.
    std::vector<std::pair<std::string, std::string>> Methods;
    std::vector<std::string> Properties;
};

// Built on first use and kept for all later inputs. It takes nothing from the fuzz data, so an
// input means the same whether it runs first or last.
const Vocabulary& Words() {
    static const Vocabulary words = [] {
        Vocabulary v;
        // Relies on the enumerators running from 0 up to COUNT without a gap.
        for (std::size_t i = 0; i < static_cast<std::size_t>(host::AccessInterface::COUNT); ++i) {
            const host::AtspiInterfaceTable& table =
                host::AtspiTableOf(static_cast<host::AccessInterface>(i));
            for (const auto& [name, method] : table.Methods)
                v.Methods.emplace_back(name, method.Signature);
            for (const auto& [name, property] : table.Properties) v.Properties.emplace_back(name);
        }
        // Added by hand beside the tables' own methods. For Set, "ssv" makes AnyCall build two
        // strings and a variant.
        v.Methods.emplace_back("Get", "ss");
        v.Methods.emplace_back("GetAll", "s");
        v.Methods.emplace_back("Set", "ssv");
        v.Methods.emplace_back("Introspect", "");
        v.Methods.emplace_back("GetItems", "");
        return v;
    }();
    return words;
}

// Declared ahead because the two functions call each other: a variant in BasicValue holds an
// AnyValue, which falls back on BasicValue.
DBusValue AnyValue(FuzzedDataProvider& in, std::size_t depth);

// Picks 2 and 3 both give random text, so about half the strings are known names that get past a
// name lookup.
std::string AnyText(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange(0, 3)) {
        case 0:
            return kInterfaces[in.ConsumeIntegralInRange<std::size_t>(0, kInterfaces.size() - 1)];
        case 1: {
            const std::vector<std::string>& names = Words().Properties;
            return names[in.ConsumeIntegralInRange<std::size_t>(0, names.size() - 1)];
        }
        default:
            return in.ConsumeRandomLengthString(kMaxText);
    }
}

// Types without a case of their own, 's' among them, become strings. Half of the 'i' and 'u'
// values come from a small range, because a number from the full range would seldom hit a valid
// index.
DBusValue BasicValue(FuzzedDataProvider& in, char type) {
    switch (type) {
        case 'i':
            return host::DBusInt32(in.ConsumeBool() ? in.ConsumeIntegralInRange(-2, 40)
                                                    : in.ConsumeIntegral<std::int32_t>());
        case 'u':
            return host::DBusUInt32(in.ConsumeBool() ? in.ConsumeIntegralInRange(0u, 8u)
                                                     : in.ConsumeIntegral<std::uint32_t>());
        case 'b':
            return host::DBusBoolean(in.ConsumeBool());
        case 'd':
            return host::DBusDouble(in.ConsumeFloatingPoint<double>());
        case 'n':
            return host::DBusInt16(in.ConsumeIntegral<std::int16_t>());
        case 'v':
            // Starts at depth 1, not 0, so the content can nest twice more before depth 3 allows
            // basic types only.
            return host::DBusVariant(AnyValue(in, 1));
        default:
            return host::DBusString(AnyText(in));
    }
}

// Picks 0 to 5 are basic types, 6 an array, 7 a struct and 8 a variant; at kMaxDepth the last
// three are out of reach.
DBusValue AnyValue(FuzzedDataProvider& in, std::size_t depth) {
    const int pick = in.ConsumeIntegralInRange(0, depth < kMaxDepth ? 8 : 5);
    switch (pick) {
        case 6: {
            std::vector<DBusValue> items;
            const int count = in.ConsumeIntegralInRange(0, 3);
            for (int i = 0; i < count; ++i)
                items.push_back(host::DBusInt32(in.ConsumeIntegral<std::int32_t>()));
            // The element type is passed separately, so an array with no items still has a full
            // signature.
            return host::DBusArray("i", std::move(items));
        }
        case 7: {
            std::vector<DBusValue> fields;
            // At least one field, as D-Bus has no empty struct.
            const int count = in.ConsumeIntegralInRange(1, 3);
            for (int i = 0; i < count; ++i) fields.push_back(AnyValue(in, depth + 1));
            return host::DBusStruct(std::move(fields));
        }
        case 8:
            return host::DBusVariant(AnyValue(in, depth + 1));
        default:
            // The pick is the index into the letters: 4 gives 'n', an Int16. There is no 'v' among
            // them, so this path cannot recurse.
            return BasicValue(in, "iubdns"[pick]);
    }
}

// The objects a client may name: every control of the program, and rows of its lists.
std::vector<host::Handle> Handles(const host::AccessTree& tree, host::AccessRef ref) {
    std::vector<host::Handle> handles;
    if (!ref.IsApplication()) handles.push_back(ref.ControlHandle);
    for (const host::AccessRef child : tree.Children(ref)) {
        // Parts are left out here; AnyPath reaches them by pairing a handle with an index.
        if (child.IsPart()) continue;
        const std::vector<host::Handle> below = Handles(tree, child);
        handles.insert(handles.end(), below.begin(), below.end());
    }
    return handles;
}

// Needs at least one handle, or size() - 1 wraps around. The handle is drawn before the kind of
// path, even for paths that do not use it.
std::string AnyPath(FuzzedDataProvider& in, const std::vector<host::Handle>& handles) {
    const host::Handle handle =
        handles[in.ConsumeIntegralInRange<std::size_t>(0, handles.size() - 1)];
    switch (in.ConsumeIntegralInRange(0, 6)) {
        case 0:
            return std::string(host::kAtspiRootPath);
        case 1:
            return std::string(host::kAtspiCachePath);
        case 2:
            // The list of the host form has rows 0 to 2, so -2, 3 and 4 name no row of it, and -1
            // stands for the control itself.
            return host::AtspiPathOf({handle, in.ConsumeIntegralInRange(-2, 4)});
        case 3:
            return std::string(host::kAtspiPathPrefix) + in.ConsumeRandomLengthString(12);
        default:
            return host::AtspiPathOf({handle, -1});
    }
}

// Path, interface and member are drawn independently, so a member often goes to an interface or
// object that does not have it.
host::DBusCall AnyCall(FuzzedDataProvider& in, const std::vector<host::Handle>& handles) {
    host::DBusCall call;
    call.Path = AnyPath(in, handles);
    call.Interface =
        in.ConsumeIntegralInRange(0, 9) == 0
            ? in.ConsumeRandomLengthString(kMaxText)
            : kInterfaces[in.ConsumeIntegralInRange<std::size_t>(0, kInterfaces.size() - 1)];
    const auto& methods = Words().Methods;
    const auto& [member, signature] =
        methods[in.ConsumeIntegralInRange<std::size_t>(0, methods.size() - 1)];
    // One time in twenty the name is random, while the arguments below still follow the signature
    // of the method picked.
    call.Member =
        in.ConsumeIntegralInRange(0, 19) == 0 ? in.ConsumeRandomLengthString(kMaxText) : member;
    // Four calls in five get arguments of the right types, so they pass a signature check and
    // reach the method; the rest get up to four values of any shape.
    if (in.ConsumeIntegralInRange(0, 4) != 0) {
        for (const char type : signature) call.Args.push_back(BasicValue(in, type));
    } else {
        const int count = in.ConsumeIntegralInRange(0, 4);
        for (int i = 0; i < count; ++i) call.Args.push_back(AnyValue(in, 0));
    }
    return call;
}

// A reply's values must say what they are: every array's items of its element type.
bool Whole(const DBusValue& value) {
    // An empty array passes, as there is no item to contradict its element type.
    if (value.Type == 'a') {
        for (const DBusValue& item : value.Items) {
            if (item.Signature() != value.ElementSignature || !Whole(item)) return false;
        }
        return true;
    }
    // A variant wraps exactly one value; that value is then checked by the loop below, as the
    // fields of a struct are.
    if (value.Type == 'v' && value.Items.size() != 1) return false;
    for (const DBusValue& item : value.Items) {
        if (!Whole(item)) return false;
    }
    return true;
}

// A form of the host's own controls beside the demo's: a label naming an edit box, a list and
// a splitter.
void AddHostForm(host::Application& app) {
    host::Form& form = app.NewForm("Host controls");
    form.SetClientSize(240, 160);
    host::NewLabel(form, "&Path:");
    host::NewEditBox(form, "some text to read");
    host::ListBox& list = host::NewListBox(form);
    list.SetItems({"alpha", "beta", "gamma"});
    list.SetAlign(host::Align::Left);
    host::NewSplitter(form, 10, 10, 1);
    form.Show();
}

}  // namespace

// Backend, application and forms are made anew for each input, so a crash can be replayed from its
// input alone.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    host::HeadlessBackend backend;
    host::Application app(backend, "VIRErEzid");
    const demo::DemoForms forms = demo::NewDemoForms(app);
    forms.Main.Form->Show();
    if (in.ConsumeBool()) forms.Second.Form->Show();
    AddHostForm(app);
    app.ProcessPending();

    backend.SetScale(in.ConsumeFloatingPointInRange(1.0, 4.0));
    const host::AccessTree tree(app);
    host::AtspiContext context;
    // The context keeps a pointer, so the tree is declared before the dispatch and outlives it.
    context.Tree = &tree;
    context.BusName = ":1.1";
    host::AtspiDispatch dispatch(context);
    // Collected once, from the application down, and not refreshed: handles of controls destroyed
    // later stay in the list, so that calls go on naming them.
    const std::vector<host::Handle> handles = Handles(tree, {});

    // Stops when the data is spent, since the provider then returns the lowest value of each range
    // and every further step would be case 0.
    for (int i = 0; i < kMaxCalls && in.remaining_bytes() > 0; ++i) {
        switch (in.ConsumeIntegralInRange(0, 15)) {
            case 0:  // a control goes while a client holds its path
                if (host::Control* c = tree.ControlOf(
                        {handles[in.ConsumeIntegralInRange<std::size_t>(0, handles.size() - 1)],
                         -1});
                    c != nullptr && !c->IsForm()) {
                    // Forms are passed over, so their windows last through the run. The null check
                    // covers a handle whose control has already gone.
                    c->Destroy();
                }
                break;
            case 1:
                // Moves the virtual clock by up to 600 ms, so timers and pending work run between
                // two calls.
                host::RunFor(app, backend, in.ConsumeIntegralInRange(0u, 600u));
                break;
            default: {
                const host::DBusReply reply = dispatch.Call(AnyCall(in, handles));
                // The error flag and the error name must agree: an error without a name fails, and
                // so does a name on a normal reply. The abort makes the fuzzer keep the input.
                if (reply.IsError() != !reply.ErrorName.empty()) std::abort();
                for (const DBusValue& value : reply.Values) {
                    if (!Whole(value)) std::abort();
                }
                break;
            }
        }
    }
    return 0;
}
