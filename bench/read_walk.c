/* The floor for loading a replay: read the file into memory in one step and walk it eight times
   with memchr, once per player byte (232 to 239), as the command scan does at least. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: read_walk FILE\n");
        return 1;
    }
    FILE* file = fopen(argv[1], "rb");
    if (file == NULL || fseek(file, 0, SEEK_END) != 0) return 2;
    const long size = ftell(file);
    if (size < 0 || fseek(file, 0, SEEK_SET) != 0) return 2;
    unsigned char* bytes = malloc((size_t)size + 1);
    if (bytes == NULL || fread(bytes, 1, (size_t)size, file) != (size_t)size) return 2;
    fclose(file);
    unsigned long hits = 0;
    for (int player = 232; player < 240; ++player) {
        const unsigned char* at = bytes;
        const unsigned char* end = bytes + size;
        while ((at = memchr(at, player, (size_t)(end - at))) != NULL) {
            ++hits;
            ++at;
        }
    }
    printf("%ld bytes, %lu player bytes\n", size, hits);
    free(bytes);
    return 0;
}
