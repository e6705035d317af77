#pragma once
// The help viewer's window: the help text, read from the viewer's own resources.

#include <QString>
#include <QTextBrowser>

namespace helpview {

// The help text; empty when the resources do not hold it.
QString HelpText();

// Shows the help text, or a line that says it is missing. Escape, Ctrl+W and Ctrl+Q close
// it as its close button does, and with it the viewer.
class HelpWindow : public QTextBrowser {
public:
    HelpWindow();
};

}  // namespace helpview
