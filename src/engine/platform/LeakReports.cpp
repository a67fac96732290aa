// Graphics drivers keep memory until the process ends. Once one is unloaded the leak checker can no longer tell whose
// memory that was, and cmake/leaks.supp cannot excuse it. So under the address sanitizer no library is ever unloaded.
#if __has_feature(address_sanitizer)
extern "C" int dlclose(void*) {
    return 0;
}
#endif
