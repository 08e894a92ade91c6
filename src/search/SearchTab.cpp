// The Serch tab: the search field, the five modes and the result list.

#include "app/UTango.h"

void TForm1::BindSearchTab() {}
