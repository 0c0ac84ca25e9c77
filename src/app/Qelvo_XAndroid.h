#pragma once

#include "app/ShellWindow.h"

namespace ry {

class Core;

/// The application's window. It starts the core once its content is complete, and ends it before that content goes.
class Qelvo_XAndroid : public ShellWindow {
public:
    Qelvo_XAndroid();
    ~Qelvo_XAndroid() override;

private:
    void startCore();

    std::unique_ptr<Core> _core;
};

} // namespace ry
