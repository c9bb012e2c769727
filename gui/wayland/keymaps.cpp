/*
 * Caches compiled keymaps by their full text, with the last one used at the front. The cache holds
 * one reference to each, and every caller gets another.
 */
#include "gui/wayland/keymaps.h"

#include <algorithm>

TWaylandKeymaps::TWaylandKeymaps() : context_(xkb_context_new(XKB_CONTEXT_NO_FLAGS)) {}

TWaylandKeymaps::~TWaylandKeymaps() {
    for (const auto& [text, keymap] : kept_)
        xkb_keymap_unref(keymap);
    if (context_)
        xkb_context_unref(context_);
}

xkb_keymap* TWaylandKeymaps::Get(std::string_view text) {
    auto it = std::find_if(kept_.begin(), kept_.end(),
                           [text](const auto& kept) { return kept.first == text; });
    if (it == kept_.end()) {
        xkb_keymap* keymap =
            context_
                ? xkb_keymap_new_from_buffer(context_, text.data(), text.size(),
                                             XKB_KEYMAP_FORMAT_TEXT_V1, XKB_KEYMAP_COMPILE_NO_FLAGS)
                : nullptr;
        // A failure is not remembered, so the same text is compiled again next time.
        if (!keymap)
            return nullptr;
        // Dropping the oldest releases only the cache's reference; a keyboard still using that
        // keymap keeps it alive.
        if (kept_.size() == kKept) {
            xkb_keymap_unref(kept_.back().second);
            kept_.pop_back();
        }
        kept_.emplace_back(std::string(text), keymap);
        it = kept_.end() - 1;
    }
    // Moves the entry found or added to the front and keeps the others in order: using C in A, B,
    // C gives C, A, B.
    std::rotate(kept_.begin(), it, it + 1);
    return xkb_keymap_ref(kept_.front().second);
}
