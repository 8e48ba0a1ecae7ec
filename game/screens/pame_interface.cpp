#include "game/screens/pame_interface.h"

namespace game {

void pame_interface::init() {}
void pame_interface::update() {}
void pame_interface::infomation_disp(int /*mode*/, bool /*flg*/) {}
void pame_interface::set_gauge(int /*mode*/, int /*num*/) {}
void pame_interface::update_score(int /*score*/) {}
void pame_interface::update_exp(int /*exp*/) {}
void pame_interface::update_time(int /*time*/) {}
void pame_interface::popup_set_exp_disp(int /*score*/) {}
void pame_interface::Reset() {}

}  // namespace game
