// Program entry: the application object, the one window, the message loop.

#include "app/TLopkinApplication.h"
#include "app/UTango.h"

int main(int argc, char* argv[]) {
    TLopkinApplication application(argc, argv);
    TForm1 Form1(application.arguments().mid(1));
    Form1.show();
    return application.exec();
}
