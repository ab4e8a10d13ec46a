// tarnwick-cli: the replay analyser's headless companion.
int main() { return 0; }
