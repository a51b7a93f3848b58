#pragma once

#include <string>

/// What the publishing layer knows about the computer that it runs on.
namespace carbox::Device {

std::string Model();
std::string Name();
std::string OperatingSystem();
/// "Chinese" or "English".
std::string Language();
/// Whether any network interface but the loopback is up.
bool IsOnline();
/// Names this installation. It is random, so it tells nothing about the computer.
std::string UniqueIdentifier();
/// 128 fresh random bits as 32 lower-case hexadecimal digits.
std::string NewIdentifier();

}  // namespace carbox::Device
