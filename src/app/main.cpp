// Program entry: the application object, the one window, the message loop.

#include "app/NativePath.h"
#include "app/TLopkinApplication.h"
#include "app/UTango.h"

int main(int argc, char* argv[]) {
    TLopkinApplication application(argc, argv);
    // Read from argv itself (Qt has taken out its own options by now): arguments() would have
    // lost every file-name byte that is not UTF-8.
    TForm1 Form1(CommandLineArguments(argc, argv));
    Form1.show();
    return application.exec();
}
