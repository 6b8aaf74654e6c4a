/*
 * Holds the agreement text that StartUiManage puts on its label at start.
 */
#include "game/flow/ConstantData.h"

namespace ak {

// The adjacent literals join into one string at compile time, so a line break comes only from \n,
// and a literal without it runs on into the next. The view points at static storage and stays
// valid for the whole run. Both languages make the same statements, so an edit to one belongs in
// the other too.
const std::string_view ConstantData::AgreeString =
    "用户协议与隐私说明\n"
    "更新日期：2026年12月1日　生效日期：2026年12月1日　发布日期：2026年12月1日\n"
    "1. 本游戏是单机游戏，无需注册账号，也不收集您的姓名、联系方式或位置。\n"
    "2. 游戏只在本机保存两类数据：存档文件（金钱、车辆配置、行程进度）和偏好设置"
    "（语言、画质、所选城市）。它们保存在您电脑的用户数据文件夹中，删除即可清除。\n"
    "3. 游戏不会向任何地方发送数据；只有在您自行配置了备份服务器后，"
    "云备份功能才会把存档发送到该服务器。\n"
    "4. 点击“同意”即表示您已阅读并接受本协议；点击“拒绝”将停留在此页面。\n"
    "\n"
    "User agreement and privacy notice\n"
    "Updated, effective and published: 1 December 2026\n"
    "1. This is a single-player game. It needs no account and collects no name, contact or location.\n"
    "2. The game keeps two things on this computer only: the save file (money, bus setup, trip "
    "progress) and the preferences (language, graphics, chosen city), in your user data folder; "
    "deleting them erases them.\n"
    "3. Nothing is sent anywhere, unless you configure a backup server yourself: only then does "
    "the cloud backup send the save file to that server.\n"
    "4. Agree accepts this notice; Refuse stays on this page.";

}  // namespace ak
