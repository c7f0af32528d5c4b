#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

class Database;

// The SQLite file behind the preference store. It has its folder to itself for as long as it lives.
class PrefsFile {
public:
    using Values = std::map<std::string, std::string, std::less<>>;
    // A key without a value is deleted.
    using Changes = std::map<std::string, std::optional<std::string>>;

    explicit PrefsFile(const std::string& folder);
    ~PrefsFile();

    // A damaged file is set aside and reads as empty.
    Values Read() const;
    // One transaction. When it throws, the file is as it was.
    void Write(const Changes& changes);

    const std::string& Path() const { return path; }

private:
    Values ReadRows() const;
    void SetAside(const std::string& reason) const;

    std::string path;
    int folderLock = -1;
    std::unique_ptr<Database> database;
};
