// Program entry: the application object, the one window, the message loop.

#include <QTimer>
#include <cstdio>

#include "gui/notebook/NativePath.h"
#include "app/TLopkinApplication.h"
#include "app/UTango.h"

int main(int argc, char* argv[]) {
    TLopkinApplication application(argc, argv);
    // Read from argv itself (Qt has taken out its own options by now): arguments() would have
    // lost every file-name byte that is not UTF-8.
    TForm1 window(CommandLineArguments(argc, argv));
    window.show();
    // For the installation test: start as a user would, say which help file was found and what
    // the status bar says (the dictionary a first start opens), and close the window once the
    // message loop runs, which ends the program as closing it always does.
    if (qEnvironmentVariableIsSet("LOPKIN_CLOSE_WHEN_SHOWN"))
        QTimer::singleShot(0, &window, [&window] {
            std::printf("help file: %s\n", qUtf8Printable(window.HelpFile()));
            std::printf("status: %s\n", qUtf8Printable(window.Services().StatusText()));
            std::fflush(stdout);
            window.close();
        });
    return application.exec();
}
