// A library with a global name of its own: the symbol check must refuse it.
int StrayGlobalHelper(int value) {
    return value + 1;
}
