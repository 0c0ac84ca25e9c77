// Linked into the programs of the sanitized build only. Qt unloads the graphics driver before the leak check runs,
// which would then report all that the driver's globals still held, under no name that a suppression could match.

extern "C" int dlclose(void* /*library*/)
{
    return 0;
}
