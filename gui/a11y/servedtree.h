#pragma once
// The objects the bridge serves on the accessibility bus: the application at the root,
// the window under it, and under the window the form's tree, each at a path of its own.
// The form's tree is read when a reader asks and kept until the form says it changed.
#include "gui/a11y/site.h"

#include <optional>
#include <string>
#include <string_view>

// A reference to an object on the bus: the connection that serves it and its path.
struct TObjectRef {
    std::string Bus;
    std::string Path;
};

inline constexpr const char* kObjectPrefix = "/org/a11y/atspi/accessible";
inline constexpr const char* kApplicationPath = "/org/a11y/atspi/accessible/root";
inline constexpr const char* kNullPath = "/org/a11y/atspi/null";

// Which object a path names, read from the path alone: the application, or the node of
// that id ("window", "c<control>", "c<control>_<item>", in decimal without leading zeros
// and within int); none for anything else.
struct TObjectName {
    bool Application = false;
    TNodeId Node;
    bool operator==(const TObjectName&) const = default;
};
std::optional<TObjectName> ObjectNameOf(std::string_view path);

class TServedTree {
  public:
    explicit TServedTree(TBridgeSite& site) : site_(site) {}

    TBridgeSite& Site() { return site_; }
    // This connection's unique name and the registry's desktop, the root's parent.
    std::string Bus;
    TObjectRef Desktop{"", kNullPath};
    int ApplicationId = 0; // the registry sets it

    // The form's tree as it is now: read again after Stale.
    const TAccessibleNode& Window();
    void Stale() { tree_.reset(); }

    // The object at `path`: the application (a null node) or a node of the tree; none for
    // a path that names nothing (any more). Item i of a list keeps its path while the list
    // has more than i items.
    struct TObject {
        const TAccessibleNode* Node; // null: the application
    };
    std::optional<TObject> Find(const char* path);
    // The object of the call being answered, found by its path just before (objects.cpp).
    TObject Called{};

    std::string PathOf(TNodeId id) const;
    TObjectRef RefOf(TNodeId id) const { return {Bus, PathOf(id)}; }
    TObjectRef ApplicationRef() const { return {Bus, kApplicationPath}; }

    // The node's parent (the application: nullopt) and its index there.
    std::optional<TNodeId> ParentOf(TNodeId id) const;
    int IndexInParent(TNodeId id);
    const TAccessibleNode* NodeOf(TNodeId id);

  private:
    TBridgeSite& site_;
    std::optional<TAccessibleNode> tree_;
};
