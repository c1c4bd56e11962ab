// Writes the plugin package: plugin/<id>/module.so and plugin/<id>/images/<file> per plugin.
//
//   make-package --output pluginpackage.zip --plugin "<id>|<module file>|<images folder>" ...
#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Turns the --plugin arguments into a zip archive through libzip. main() parses them into items,
// sorts these by id and registers folders and files with addDir() and addFile(); the file contents
// are read only when zip_close() writes the archive. Everything goes to a temporary file that is
// renamed to the output after a successful close. Bad arguments exit with 2, a failed build of the
// archive with 1.
struct Item {
    // An empty images path, or one that is no folder, gives a plugin without an images folder.
    std::string id, module, images;
};

bool addFile(zip_t* z, const std::string& entry, const std::string& path) {
    // Length -1 means up to the end of the file.
    zip_source_t* src = zip_source_file(z, path.c_str(), 0, -1);
    if (!src) return false;
    zip_int64_t index = zip_file_add(z, entry.c_str(), src, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        // The archive owns the source only once zip_file_add() succeeds; until then it must be
        // freed here.
        zip_source_free(src);
        return false;
    }
    // The fastest deflate: the default level takes eight times as long on the sanitizer build's
    // modules (63 MB) for a package a tenth smaller.
    zip_set_file_compression(z, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 1);
    // The upper 16 bits hold the Unix mode: a regular file, rw-r--r--, whatever the source file's
    // own mode.
    zip_file_set_external_attributes(z, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX, (0100644u) << 16);
    zip_file_set_mtime(z, static_cast<zip_uint64_t>(index), 0, 0);
    return true;
}

bool addDir(zip_t* z, const std::string& entry) {
    // Fails if the entry exists, so a repeated plugin id stops the run.
    zip_int64_t index = zip_dir_add(z, entry.c_str(), ZIP_FL_ENC_UTF_8);
    if (index < 0) return false;
    zip_file_set_external_attributes(z, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX, (0040755u) << 16);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::string output;
    std::vector<Item> items;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--output" && i + 1 < argc) {
            output = argv[++i];
        } else if (a == "--plugin" && i + 1 < argc) {
            std::string item = argv[++i];
            // "7|m.so|img" gives p1 = 1 and p2 = 6, hence "7", "m.so" and "img". A further bar
            // stays in the images path.
            auto p1 = item.find('|'), p2 = item.find('|', p1 + 1);
            if (p1 == std::string::npos || p2 == std::string::npos) {
                std::fprintf(stderr, "make-package: bad --plugin %s\n", item.c_str());
                return 2;
            }
            items.push_back(Item{item.substr(0, p1), item.substr(p1 + 1, p2 - p1 - 1), item.substr(p2 + 1)});
        } else {
            std::fprintf(stderr, "make-package: unknown argument %s\n", a.c_str());
            return 2;
        }
    }
    if (output.empty()) {
        std::fprintf(stderr, "make-package: no --output\n");
        return 2;
    }
    // Compared as text, so "10" comes before "9".
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.id < b.id; });
    std::string temp = output + ".tmp";
    fs::remove(temp);
    int err = 0;
    zip_t* z = zip_open(temp.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (!z) {
        std::fprintf(stderr, "make-package: cannot write %s\n", temp.c_str());
        return 1;
    }
    bool ok = addDir(z, "plugin");
    for (auto& item : items) {
        std::string folder = "plugin/" + item.id;
        ok = ok && addDir(z, folder) && addFile(z, folder + "/module.so", item.module);
        if (!item.images.empty() && fs::is_directory(item.images)) {
            ok = ok && addDir(z, folder + "/images");
            std::vector<fs::path> files;
            for (auto& e : fs::directory_iterator(item.images))
                if (e.is_regular_file()) files.push_back(e.path());
            // Directory iteration has no defined order; sorting makes the entry order independent
            // of it.
            std::sort(files.begin(), files.end());
            for (auto& f : files) ok = ok && addFile(z, folder + "/images/" + f.filename().string(), f.string());
        }
        if (!ok) {
            std::fprintf(stderr, "make-package: cannot add plugin %s\n", item.id.c_str());
            break;
        }
    }
    // A failed zip_close() leaves the archive open, so both failures need zip_discard().
    if (!ok || zip_close(z) != 0) {
        if (ok) std::fprintf(stderr, "make-package: %s\n", zip_strerror(z));
        zip_discard(z);
        fs::remove(temp);
        return 1;
    }
    fs::rename(temp, output);
    return 0;
}
