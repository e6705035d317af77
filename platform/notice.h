#pragma once
// A short message just below a control, over its window: it neither takes the focus nor
// stops anything, and goes when it is clicked, when the next notice of the window takes
// its place or after some seconds.

#include <string>

namespace plat {

class Control;

void ShowNotice(Control& near, const std::string& text);
void HideNotice(const Control& near);
// The text of the notice that shows below `near` now; "" when none does.
std::string NoticeOf(const Control& near);

}  // namespace plat
