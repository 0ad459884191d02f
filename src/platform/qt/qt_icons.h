#pragma once
// Icons: the runtime's own, and the first icon of a Windows program file.
#include <QIcon>
#include <QImage>
#include <optional>
#include <string>

namespace corvane {

QIcon RuntimeIcon();
// The bytes of a picture or icon file; none when it cannot be read or is no regular file
// (a FIFO or a device is not waited on).
std::optional<std::string> FileBytes(const std::string& path);
// Every image of the first icon of a program file; none when it has no icon.
std::optional<QIcon> FirstProgramIcon(const std::string& path);
// The same of a program file's bytes.
std::optional<QIcon> ProgramFileIcon(const std::string& programFile);
// The image of that icon as the system's icon extraction gives it: the 32-pixel one.
std::optional<QImage> ProgramFileIconImage(const std::string& programFile);
// Every image of an icon file; none when it does not read as one.
std::optional<QIcon> IconFile(const std::string& path);
// The same of an icon file's bytes: as many images as the file holds apart.
std::optional<QIcon> IconBytes(const std::string& bytes);

}  // namespace corvane
