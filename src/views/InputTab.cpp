// The Input tab: one word at a time, registered, overwritten, browsed and deleted here.

#include "app/UTango.h"

void TForm1::BindInputTab() {}
