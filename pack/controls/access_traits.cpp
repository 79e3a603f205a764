/*
 * Answers accessibility questions about the pack's controls from the record attached to each one,
 * chosen by the record's kind. The object keeps no state and looks the record up at every
 * question, so a single shared instance is enough. A control without a record gets a neutral
 * answer: an unknown role, no states, no value, no actions and no group. Role, states, actions and
 * group share one test for what counts as a toggle button, so they agree with each other.
 */
#include "pack/controls/access_traits.h"

#include "host/ui/control.h"
#include "pack/core/control_data.h"

namespace zova {
namespace {

// A button with a GroupIndex of 0 or below is a plain push button.
bool IsToggle(const TzControlData& data) {
    return data.Kind == ckButton && data.GroupIndex > 0;
}

class PackTraits : public host::AccessibleTraits {
  public:
    host::AccessRole Role(const host::Control& control) const override {
        const TzControlData* data = Record(control);
        if (data == nullptr) return host::AccessRole::Unknown;
        switch (data->Kind) {
            case ckButton:
                return IsToggle(*data) ? host::AccessRole::ToggleButton
                                       : host::AccessRole::PushButton;
            case ckPanel:
                return host::AccessRole::Panel;
            case ckCheckBox:
                return host::AccessRole::CheckBox;
            case ckRadioButton:
                return host::AccessRole::RadioButton;
            case ckProgressBar:
                return host::AccessRole::ProgressBar;
            // Leaves the switch for the return below it, which also answers for a kind that has no
            // case.
            case ckSplitter:
                break;
        }
        return host::AccessRole::SplitPane;
    }

    std::uint32_t States(const host::Control& control) const override {
        const TzControlData* data = Record(control);
        if (data == nullptr) return 0;
        switch (data->Kind) {
            case ckButton:
                // A plain button reports the momentary Pressed, a toggle the lasting Down. Holding
                // a toggle that is up therefore does not report it as pressed.
                if (!IsToggle(*data)) return data->Pressed != 0 ? host::kAccessPressed : 0u;
                return host::kAccessCheckable |
                       (data->Down != 0 ? host::kAccessChecked | host::kAccessPressed : 0u);
            case ckCheckBox:
            case ckRadioButton:
                // The check state comes from the host control, not from the record.
                return host::kAccessCheckable | (control.Checked() ? host::kAccessChecked : 0u);
            case ckProgressBar:
                return data->Vertical != 0 ? host::kAccessVertical : host::kAccessHorizontal;
            default:
                return 0;
        }
    }

    std::optional<host::AccessValue> Value(const host::Control& control) const override {
        const TzControlData* data = Record(control);
        if (data == nullptr || data->Kind != ckProgressBar) return std::nullopt;
        host::AccessValue value;
        value.Minimum = data->Min;
        value.Maximum = data->Max;
        value.Current = data->Position;
        return value;
    }

    std::vector<std::string> Actions(const host::Control& control) const override {
        const TzControlData* data = Record(control);
        if (data == nullptr) return {};
        // The order matters, since DoAction receives a position in this list: 0 is "click" and 1
        // is "toggle".
        if (data->Kind == ckCheckBox || IsToggle(*data)) return {"click", "toggle"};
        if (data->Kind == ckButton || data->Kind == ckRadioButton) return {"click"};
        return {};
    }

    bool DoAction(host::Control& control, std::size_t index) const override {
        // The index is checked against the current list first, so a panel, which has no actions,
        // is never pressed. Both actions of a toggle or check box do the same Space press.
        return index < Actions(control).size() && host::PressAsSpace(control);
    }

    std::vector<host::Handle> Group(const host::Control& control) const override {
        const TzControlData* data = Record(control);
        if (data == nullptr || control.Parent() == nullptr) return {};
        const bool radio = data->Kind == ckRadioButton;
        if (!radio && !IsToggle(*data)) return {};
        std::vector<host::Handle> members;
        for (host::Control* sibling : control.Parent()->Children()) {
            const TzControlData* other = Record(*sibling);
            if (other == nullptr || other->Kind != data->Kind) continue;
            // Radio buttons group with all sibling radio buttons whatever their GroupIndex;
            // toggles need an equal one. With siblings of index 1, 1 and 2, the first toggle's
            // group holds the first two. The control itself is among the members.
            if (radio || other->GroupIndex == data->GroupIndex)
                members.push_back(sibling->GetHandle());
        }
        return members;
    }

  private:
    // Questions never change the control; the record is only read.
    static const TzControlData* Record(const host::Control& control) {
        // The cast is needed because the lookup is given a non-const control; the record goes back
        // out as const.
        return GetControlData(const_cast<host::Control&>(control));
    }
};

}  // namespace

std::shared_ptr<const host::AccessibleTraits> PackAccessTraits() {
    // Created at the first call and shared by all later ones.
    static const std::shared_ptr<const host::AccessibleTraits> traits =
        std::make_shared<PackTraits>();
    return traits;
}

}  // namespace zova
