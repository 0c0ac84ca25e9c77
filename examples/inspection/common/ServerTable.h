#pragma once

#include "ryToolkit/layout/VGroup.h"

namespace ry {
class IDataController;
class IUIController;
class RyDCDataList;
class RyDCPager;
class ServerRequest;
class XML;
} // namespace ry

namespace inspection {

/// A table over a pager, which the server sorts and pages. Its structure has the children `list`, `pager` and
/// `dataProvider`, as that of the list picker has, and its node the children `list` and `pager`.
class ServerTable : public ry::VGroup {
public:
    ServerTable();
    ~ServerTable() override;

    void init(ry::IDataController& data, ry::IUIController& ui, const ry::XML& node, const ry::XML& structure);

private:
    void showPage();

    ry::RyDCDataList* _list;
    ry::RyDCPager* _pager;
    std::unique_ptr<ry::ServerRequest> _request;
};

} // namespace inspection
