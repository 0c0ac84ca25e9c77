set(needs_display ON)
set(timeout 300)
