/// The browser engine deletes some of its own objects under the size of their base class.
extern "C" const char* __asan_default_options()
{
    return "new_delete_type_mismatch=0";
}

/// It also never frees its singletons, its font configuration among them, nor its plug-in the component of a view.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libQt6WebEngineCore.so\nleak:libfontconfig.so\nleak:libqtwebview_webengine.so\n";
}
