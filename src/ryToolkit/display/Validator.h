#pragma once

#include "ryToolkit/display/DisplayObject.h"

namespace ry {

/// Commits, measures and lays out what is invalid in a tree. Each element knows whether work waits below it, so a pass
/// follows only the paths to that work.
class Validator {
public:
    /// Components that keep invalidating each other are named in a trace and left as they are.
    static void validate(DisplayObject& root);

private:
    using Phase = DisplayObject::Pending;

    static void run(Phase phase, DisplayObject& element);
    static bool runBelow(Phase phase, DisplayObject& element, const Weak<DisplayObject>& alive);
    static void perform(Phase phase, DisplayObject& element);
    static void giveUp(DisplayObject& element, QStringList& culprits);
};

} // namespace ry
