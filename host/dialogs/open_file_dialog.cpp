/*
 * Shows a folder's entries in a list and turns what the user picks or types into one path.
 * Navigate sets the current folder and Refresh rebuilds the rows from it. A file activated in the
 * list and a name confirmed with Open both end in Choose, which acts on ResolveFileName's verdict:
 * filter the list, enter a folder, finish with a result, or explain a refusal and stay open. The
 * rows and the list box's items are built together in the same order, so a list index is also an
 * index into the rows.
 */
#include "host/dialogs/open_file_dialog.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "host/dialogs/file_choice.h"
#include "host/dialogs/file_filter.h"
#include "host/dialogs/file_listing.h"
#include "host/dialogs/message_box.h"
#include "host/dialogs/modal_dialog.h"
#include "host/gfx/shaped_text.h"
#include "host/gfx/text.h"
#include "host/gfx/text_flags.h"
#include "host/gfx/utf8.h"
#include "host/ui/window_api.h"
#include "host/widgets/edit_box.h"
#include "host/widgets/label.h"
#include "host/widgets/list_box.h"
#include "host/widgets/push_button.h"

namespace host {
namespace {

namespace fs = std::filesystem;

// The layout at the dialog's first (and smallest) size; a larger dialog gives the extra width
// to the list and the fields, and the extra height to the list, with the buttons kept at the
// right edge and the rows below the list at the bottom.
constexpr std::int32_t kWidth = 440;
constexpr std::int32_t kMargin = 10;
constexpr std::int32_t kFieldLeft = 92;
constexpr std::int32_t kFieldToButton = 10;
constexpr std::int32_t kListTop = 30;
constexpr std::int32_t kListBottom = 210;
constexpr std::int32_t kNameTop = 240;
constexpr std::int32_t kTypesTop = 270;
// Further filters do not make the dialog taller.
constexpr std::int32_t kMaxTypeRows = 3;

// One line of the file list. The name stays in the system's bytes because it is used to build
// paths; RowText makes the form that is shown.
struct Row {
    std::string Name;  // the entry's own bytes
    bool IsFolder = false;
    bool IsParent = false;
};

// Brackets set folders apart from files: a folder src is shown as [src].
std::string RowText(const Row& row) {
    if (row.IsParent) return "[..]";
    if (!row.IsFolder) return DisplayName(row.Name);
    std::string text = "[";
    text += DisplayName(row.Name);
    text += ']';
    return text;
}

// A folder path without a trailing separator (but the root keeps its own).
fs::path NormalFolder(const fs::path& folder) {
    // Normalising keeps a final slash as an empty file name, so "/home/user/" becomes "/home/user"
    // through its parent. "/" has no relative part and is left alone.
    fs::path normal = folder.lexically_normal();
    if (!normal.has_filename() && normal.has_relative_path()) normal = normal.parent_path();
    return normal;
}

// The end of text, led by an ellipsis, when all of it is wider than width: the end of a path is
// what tells where one is. It is cut between clusters, measured as the whole text is shaped.
std::string ElideFront(const Font& font, const std::string& text, std::int32_t width) {
    if (MeasureText(font, text).Width <= width) return text;
    // What remains for the text once the ellipsis has its place. With a width of 50, an ellipsis
    // of 10 and four characters of 20 each, room goes 40, 20, 0, -20, and the last two characters
    // are kept.
    std::int64_t room = std::int64_t{width} - MeasureText(font, "\u2026").Width;
    const ShapedText& shaped = ShapeText(font, text, DT_SINGLELINE | DT_NOPREFIX);
    std::size_t start = shaped.Advances.size();
    for (std::size_t at = start; at > 0; --at) {
        room -= shaped.Advances[at - 1];
        if (room < 0) break;
        // The start moves only to the beginning of a cluster, so one that fits in part is left out
        // whole. When not even the last one fits, only the ellipsis remains.
        if (shaped.ClusterStarts[at - 1]) start = at - 1;
    }
    return "\u2026" + EncodeUtf8(DecodeUtf8(text).substr(start));
}

// Falls back step by step: a wanted folder that is missing or cannot be examined gives the current
// folder, and a current folder that cannot be read gives the root. The error_code overloads keep
// these failures from throwing.
fs::path StartFolder(const std::string& initial) {
    std::error_code error;
    fs::path current = fs::current_path(error);
    if (error) current = "/";
    if (initial.empty()) return NormalFolder(current);
    const fs::path wanted = fs::path(initial).is_absolute() ? fs::path(initial) : current / initial;
    return NormalFolder(fs::is_directory(wanted, error) ? wanted : current);
}

// Owns the modal dialog and all of its state for one run. The controls belong to the dialog's form
// and are held here as plain pointers, which Build sets before anything else uses them.
class OpenFileDialog {
  public:
    OpenFileDialog(Application& app, const OpenFileRequest& request)
        : app_(app),
          request_(request),
          filters_(ParseFileFilter(request.Filter)),
          dialog_(app, request.Owner, request.Title.empty() ? "Open" : request.Title,
                  Size{kWidth, TypesBottom() + kMargin}) {
        // Navigate writes to the label, the list and the status line, so the controls have to
        // exist first.
        Build();
        Navigate(StartFolder(request.InitialFolder));
    }

    std::optional<std::string> Run() {
        dialog_.Run();
        // Still empty unless Choose accepted a name, so Cancel and the window's close button both
        // return nothing.
        return result_;
    }

  private:
    // The lower edge of the type list at the first size, which also fixes the dialog's smallest
    // height. With two filters and a text height of 16 the list takes 2 * 18 + 4 = 40 pixels and
    // ends at 310, unless the Cancel button beside it reaches lower.
    std::int32_t TypesBottom() const {
        const std::int32_t rows =
            std::min(kMaxTypeRows, static_cast<std::int32_t>(filters_.size()));
        const std::int32_t listHeight = rows * (GetTextMetrics(Font{}).Height + 2) + 4;
        return std::max(kTypesTop + listHeight, kTypesTop + PushButton::kDefaultHeight);
    }

    void Build();
    // Places the controls for the form's client size (never below the first size).
    void Layout();
    void ShowFolder();
    void Navigate(const fs::path& folder);
    void Refresh();
    void RowSelected();
    void RowActivated();
    void OpenPressed();
    void Choose(std::string_view name);
    bool Listed(const std::string& name) const;

    Application& app_;
    OpenFileRequest request_;
    // Declared before dialog_, because the dialog's size is computed from the number of filters
    // while the members are being initialised.
    std::vector<FileFilter> filters_;
    // A pattern typed as a name; while it is not empty it replaces the selected filter. It stays
    // in force from folder to folder until a type is selected.
    std::string typedPattern_;
    ModalDialog dialog_;
    Label* folderLabel_ = nullptr;
    ListBox* files_ = nullptr;
    Label* status_ = nullptr;
    Label* nameCaption_ = nullptr;
    EditBox* name_ = nullptr;
    Label* typesCaption_ = nullptr;
    ListBox* types_ = nullptr;
    PushButton* open_ = nullptr;
    PushButton* cancel_ = nullptr;
    fs::path folder_;
    std::vector<Row> rows_;
    // The picked file's own name while the field shows it (it may not be valid UTF-8).
    std::string pickedName_;
    std::optional<std::string> result_;
};

Label& Caption(Control& parent, std::string_view text, Rect bounds) {
    Label& label = NewLabel(parent, text);
    label.SetTextFlags(DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    label.SetBounds(bounds);
    return label;
}

// Creates the controls, connects their events and places them. Most captions start with empty
// bounds because Layout sets them, and Layout uses nearly every control, so it runs only after all
// of them are made.
void OpenFileDialog::Build() {
    Form& form = dialog_.GetForm();
    Caption(form, "Look in:", Rect{kMargin, kMargin, kFieldLeft, kListTop - 4});
    folderLabel_ = &Caption(form, "", Rect{});

    files_ = &NewListBox(form);
    files_->OnSelect = [this](ListBox&) { RowSelected(); };
    files_->OnActivate = [this](ListBox&) { RowActivated(); };
    files_->AddHandler([this](Control&, Message& message, LResult&) {
        if (message.Msg != WM_KEYDOWN || message.WParam != VK_BACK) return false;
        // At the root there is no parent to go to, but the key still counts as handled.
        if (folder_.has_relative_path()) Navigate(folder_.parent_path());
        return true;
    });
    status_ = &Caption(form, "", Rect{});

    nameCaption_ = &Caption(form, "File name:", Rect{});
    name_ = &NewEditBox(form);
    // Any edit of the field breaks its link with the picked row, so that the typed text is what
    // gets opened.
    name_->OnChange = [this](EditBox&) { pickedName_.clear(); };

    typesCaption_ = &Caption(form, "Files of type:", Rect{});
    types_ = &NewListBox(form);
    std::vector<std::string> texts;
    for (const FileFilter& filter : filters_) texts.push_back(DisplayName(filter.Text));
    types_->SetItems(std::move(texts));
    types_->SetSelected(0);
    types_->SetTakesEnter(false);  // Enter on the types means Open
    // Connected after the first type is selected, so that the selection above cannot start a
    // Refresh before folder_ is set.
    types_->OnSelect = [this](ListBox&) {
        typedPattern_.clear();
        Refresh();
    };

    open_ = &NewPushButton(form, "Open");
    open_->OnClick = [this](Control&) { OpenPressed(); };
    cancel_ = &NewPushButton(form, "Cancel");
    cancel_->OnClick = [this](Control&) { dialog_.End(); };
    form.SetDefaultButton(open_);
    form.SetCancelButton(cancel_);
    for (Control* control :
         std::initializer_list<Control*>{files_, name_, types_, open_, cancel_}) {
        AddTabKeys(*control);
    }
    Layout();
    form.SetFrame(WindowFrame::ResizableDialog);
    form.AddHandler([this](Control&, Message& message, LResult&) {
        if (message.Msg == WM_SIZE) Layout();
        // Layout only listens here; the message goes on to whatever else handles it.
        return false;
    });
    name_->SetFocus();
}

// Works out how much the form exceeds its first size and hands that on: 40 extra pixels of height
// move the list's bottom from 210 to 250 and the name row from 240 to 280. Below the first size
// the extra is zero, so controls are cut off rather than overlapped.
void OpenFileDialog::Layout() {
    const Form& form = dialog_.GetForm();
    const std::int32_t width = std::max(form.Width(), kWidth);
    const std::int32_t down =
        std::max(form.Height(), TypesBottom() + kMargin) - (TypesBottom() + kMargin);
    const std::int32_t right = width - kMargin;
    const std::int32_t buttonLeft = right - PushButton::kDefaultWidth;
    const std::int32_t fieldRight = buttonLeft - kFieldToButton;
    const std::int32_t nameTop = kNameTop + down;
    const std::int32_t typesTop = kTypesTop + down;

    folderLabel_->SetBounds(Rect{kFieldLeft, kMargin, right, kListTop - 4});
    files_->SetBounds(Rect{kMargin, kListTop, right, kListBottom + down});
    status_->SetBounds(Rect{kMargin, kListBottom + down + 2, right, nameTop - 4});
    nameCaption_->SetBounds(Rect{kMargin, nameTop, kFieldLeft, nameTop + 22});
    name_->SetBounds(Rect{kFieldLeft, nameTop, fieldRight, nameTop + EditBox::kDefaultHeight});
    typesCaption_->SetBounds(Rect{kMargin, typesTop, kFieldLeft, typesTop + 22});
    types_->SetBounds(Rect{kFieldLeft, typesTop, fieldRight, TypesBottom() + down});
    open_->SetPosition(buttonLeft, nameTop - 1);
    cancel_->SetPosition(buttonLeft, typesTop);
    ShowFolder();
}

// The folder's path is cut to the label's width, so it is shown again when that changes.
void OpenFileDialog::ShowFolder() {
    folderLabel_->SetCaption(
        ElideFront(folderLabel_->GetFont(), DisplayName(folder_.native()), folderLabel_->Width()));
}

void OpenFileDialog::Navigate(const fs::path& folder) {
    // Normalised on each move, so that parent_path later goes up one real level instead of only
    // dropping a trailing slash.
    folder_ = NormalFolder(folder);
    ShowFolder();
    Refresh();
}

bool OpenFileDialog::Listed(const std::string& name) const {
    if (!typedPattern_.empty()) return MatchesPattern(name, typedPattern_);
    // With no type selected the index is negative, and the first filter applies. ParseFileFilter
    // gives at least one entry, so index 0 exists.
    const std::int32_t type = std::max(0, types_->Selected());
    return MatchesFilter(name, filters_[static_cast<std::size_t>(type)]);
}

// Reads the folder afresh and rebuilds the rows and the list's items together; changing one
// without the other would make a click act on the wrong entry.
void OpenFileDialog::Refresh() {
    FolderListing listing = ReadFolder(folder_);
    rows_.clear();
    // Left out at the root, which has nothing above it.
    if (folder_.has_relative_path()) rows_.push_back(Row{"..", true, true});
    for (FolderEntry& entry : listing.Entries) {
        // Folders pass whatever the filter says, so the user can still move around: with "*.txt" a
        // folder src and a file a.txt are listed, but b.png is not.
        if (entry.IsFolder || Listed(entry.Name)) {
            rows_.push_back(Row{std::move(entry.Name), entry.IsFolder, false});
        }
    }
    std::vector<std::string> texts;
    for (const Row& row : rows_) texts.push_back(RowText(row));
    files_->SetItems(std::move(texts));
    // After a partial read the entries found so far stay listed beside the reason; a full read
    // clears an older message.
    status_->SetCaption(listing.Error.empty() ? std::string()
                                              : "This folder cannot be read: " + listing.Error);
}

void OpenFileDialog::RowSelected() {
    const std::int32_t index = files_->Selected();
    if (index < 0) return;
    const Row& row = rows_[static_cast<std::size_t>(index)];
    // Selecting a folder leaves the name field as it was, so a typed name survives browsing.
    if (row.IsFolder) return;
    // The caption goes first: a change event from it would clear pickedName_, which is set right
    // after.
    name_->SetCaption(DisplayName(row.Name));
    pickedName_ = row.Name;
}

void OpenFileDialog::RowActivated() {
    const std::int32_t index = files_->Selected();
    if (index < 0) return;
    // A copy, because entering a folder makes Refresh clear rows_ while the name is still in use.
    const Row row = rows_[static_cast<std::size_t>(index)];
    if (row.IsParent) {
        Navigate(folder_.parent_path());
    } else if (row.IsFolder) {
        Navigate(folder_ / row.Name);
    } else {
        Choose(row.Name);
    }
}

void OpenFileDialog::OpenPressed() {
    // DisplayName replaces bytes that are not UTF-8, so the shown text may not name the file on
    // disk. While the field still shows the picked file, its own bytes are used instead.
    const bool picked = !pickedName_.empty() && name_->Caption() == DisplayName(pickedName_);
    const std::string name = picked ? pickedName_ : name_->Caption();
    const std::int32_t index = files_->Selected();
    // With nothing typed, Open on a selected folder enters it, as activating the row does.
    if (name.empty() && index >= 0 && rows_[static_cast<std::size_t>(index)].IsFolder) {
        RowActivated();
        return;
    }
    Choose(name);
}

// Carries out the decision for one name. Only Accept ends the dialog; the other outcomes leave it
// running with the folder, list or field brought up to date.
void OpenFileDialog::Choose(std::string_view name) {
    const FileChoice choice =
        ResolveFileName(folder_, name, request_.FileMustExist, request_.PathMustExist);
    switch (choice.Outcome) {
        case FileChoice::Kind::Nothing:
            break;
        case FileChoice::Kind::ApplyPattern:
            typedPattern_ = choice.Pattern;
            Refresh();
            break;
        case FileChoice::Kind::EnterFolder:
            // Emptied so that the next press of Open does not try the folder's name again inside
            // that folder.
            name_->SetCaption("");
            Navigate(choice.Path);
            break;
        case FileChoice::Kind::Accept:
            // Stored before the session ends, since Run hands it out as soon as the loop returns.
            result_ = choice.Path.native();
            dialog_.End();
            break;
        case FileChoice::Kind::Refuse:
            // Runs a second modal session on top of this one; the user then finds the refused name
            // selected, ready to be typed over.
            ShowMessageBox(app_, &dialog_.GetForm(), choice.Message);
            name_->SetFocus();
            name_->SelectAll();
            break;
    }
}

}  // namespace

// The dialog lives only for this call; the result is copied out before its form is destroyed.
std::optional<std::string> RunOpenFileDialog(Application& app, const OpenFileRequest& request) {
    OpenFileDialog dialog(app, request);
    return dialog.Run();
}

}  // namespace host
