#pragma once
// The preview sheet: every kind of pack control in each of its looks, styled by one style, with
// the findings of the style check beneath, on a form of its own.
//
// Rows are the six kinds, columns the looks (normal, hot, pressed, checked or down, disabled,
// focused, transparent over a gradient panel); a look a kind does not have leaves its cell
// empty. The looks are frozen: the samples take no pointer or key input, so a pointer crossing
// the sheet changes nothing. A form has one focused control, so each focused sample lives on a
// hidden form of its own and paints into a stand-in on the sheet. Every sample is registered
// with the style; after the style changed (ApplyStyle, or a reload of a followed file), Refresh
// shows the new findings and repaints the stand-ins. Above the findings, the sheet shows what
// keeps a followed file from being followed or loaded (ShowFollowProblem). The findings keep
// room for the longest they can be, so the sheet keeps its size from one style to the next.

#include <memory>
#include <string>
#include <vector>

#include "host/ui/application.h"
#include "host/ui/form.h"
#include "pack/style/style.h"

class PreviewSheet {
  public:
    // Builds the sheet on the application's next form (its main form when it is the first),
    // hidden; registers every sample with style, applies it and shows the findings.
    PreviewSheet(host::Application& app, TzStyle& style);

    host::Form& GetForm() const { return form_; }
    void Refresh();
    // Shows problem (StyleFollowProblem) above the findings; an empty one shows nothing.
    void ShowFollowProblem(const std::string& problem);

  private:
    void BuildRow(std::size_t row, std::int32_t top);
    void Place(host::Control& sample, std::size_t row, std::size_t look, std::int32_t top);
    host::Control& FocusedStandIn(host::Application& app, std::size_t row, std::int32_t top);

    TzStyle& style_;
    host::Form& form_;
    void ShowFindings();

    host::Control* findings_ = nullptr;
    std::int32_t reservedHeight_ = 0;
    std::string followProblem_;
    std::vector<host::Handle> standIns_;
};
