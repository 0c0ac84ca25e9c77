// A library loaded at run time, so that its thread-local variable lies in a block that the first use allocates.

thread_local void* variable = nullptr;

extern "C" void** threadLocalVariable()
{
    return &variable;
}
