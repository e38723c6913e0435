/*
 * Splits a '/'-separated file name: "a/b/c.txt" gives the folder "a/b/" with its trailing slash,
 * the name "c.txt" and the extension ".txt". A name without a slash has an empty folder.
 */
#include "shell/file_name_parts.h"

namespace tolvar {

std::string FolderOf(const std::string& fileName)
{
    const std::size_t slash = fileName.rfind('/');
    return slash == std::string::npos ? std::string() : fileName.substr(0, slash + 1);
}

std::string NameOf(const std::string& fileName)
{
    const std::size_t slash = fileName.rfind('/');
    return slash == std::string::npos ? fileName : fileName.substr(slash + 1);
}

std::string ExtensionOf(const std::string& fileName)
{
    const std::string name = NameOf(fileName);
    // Only the name is searched, so "x.d/file" has no extension and "a.tar.gz" gives ".gz".
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot);
}

}  // namespace tolvar
