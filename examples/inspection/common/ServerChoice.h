#pragma once

#include "ryDynamicComponents/RyDCComboBox.h"

namespace inspection {

/// A choice that shows its stored value even when there is no server to ask for the options. Its structure needs
/// `loadedOption`, and a URL that is empty while the device is offline.
class ServerChoice : public ry::RyDCComboBox {
protected:
    void build(const ry::XML& structure) override
    {
        RyDCComboBox::build(structure);
        if (!dataProvider() && currentState() != ry::State::loading)
            setDataProvider(QJsonArray());
    }
};

} // namespace inspection
