#pragma once

#include "ryDynamicComponents/RyDCComboBox.h"

namespace inspection {

/// A choice that offers just its stored value while there is no server to ask for the options. Its structure needs
/// `loadedOption`, and a URL that is empty while the device is offline.
class ServerChoice : public ry::RyDCComboBox {
public:
    /// `selectItem`, after which options that came from an earlier URL are gone.
    void choose(const QString& key)
    {
        selectItem(key);
        doWithoutServer();
    }

protected:
    void build(const ry::XML& structure) override
    {
        RyDCComboBox::build(structure);
        doWithoutServer();
    }

private:
    void doWithoutServer()
    {
        if (!dataProvider() && currentState() == ry::State::normal)
            setDataProvider(QJsonArray());
    }
};

} // namespace inspection
