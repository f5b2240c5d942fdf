/*
 * Fills the player and robot records from the store; a value that is missing there is cached as
 * its default and written by the next save.
 */
#include "core/io_user.h"

#include "core/io_manager.h"

namespace tolvaret {
namespace {

// Index 3 with "_CHI" gives "KEY_ROBOT_03_CHI". Changing a spelling would abandon stored values.
std::string RobotKey(int index, const char* value) { return "KEY_ROBOT_0" + std::to_string(index) + value; }

}  // namespace

IOUser::IOUser(IOManager& store, const std::string& chipKey, const std::string& avatarKey)
    : chip(store.GetString(chipKey, "")), avatarIndex(store.GetInt(avatarKey, 0)) {}

IOPlayer::IOPlayer(IOManager& store)
    : IOUser(store, "KEY_PLAYER_CHIP", "KEY_PLAYER_AVARTAR_INDEX"), name(store.GetString("KEY_PLAYER_NAME", "")) {}

IORobot::IORobot(IOManager& store, int index)
    : IOUser(store, RobotKey(index, "_CHI"), RobotKey(index, "_AVARTAR_INDEX")),
      nameIndex(store.GetInt(RobotKey(index, "_NAME_INDEX"), 0)) {}

}  // namespace tolvaret
