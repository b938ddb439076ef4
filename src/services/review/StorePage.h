#pragma once
// Opens one of the app's store pages (the review page, the update page) for the player.

#include <string>

namespace qv::StorePage {

// Opens `url`; where the device cannot open a store link (the desktop opens web addresses only), the app's page
// on the store's web site instead. False when neither could be opened.
bool Open(const std::string& url);

}  // namespace qv::StorePage
