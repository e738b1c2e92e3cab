#pragma once

#include "model/HiddenFlags.h"

namespace vt {

class LinkSession;
class Notifier;
class ParamStore;
class SkinImages;

// What the administration windows get from the composition root: the store they edit,
// the link that sends their edits and password commands while online, where their
// messages go, and what their skinned controls draw from.
struct AdminServices {
    ParamStore& store;
    LinkSession& link;
    Notifier& notifier;
    SkinImages& skin;
    // The menu visibility settings' hidden addresses; null: every address is shown.
    const HiddenFlagTable* hidden = nullptr;
};

} // namespace vt
