// The whole vocabulary of custom event names; senders and listeners use these
// constants, never literals. NULL_MSG (empty) means "no event": test for it
// before dispatching. Defined inline so that a static initialiser in any file
// that includes this header already sees them.
#pragma once

#include <string>

// Events are matched by the text of the name, not by the constant. Two constants with equal text
// would be one and the same event, and the compiler would not notice, so a new entry needs a text
// that no other entry has.
class UserEvent
{
public:
    // Unit motion states.
    enum tagMOTION_STATE_ENUM
    {
        // The enum is unscoped: its values are written as UserEvent::MOTION_RUN and convert to int
        // without a cast. The numbers are spelled out, so a state added in the middle does not
        // shift the others.
        MOTION_NONE = 0,
        MOTION_RUN = 1,
        MOTION_JUMP = 2,
        MOTION_ROLL = 3, // the second jump
        MOTION_FALL = 4,
    };

    // The class serves as a named scope for constants; deleting the constructor stops anyone from
    // making an object of it.
    UserEvent() = delete;

    // As inline members these strings are one object each for the whole program, however many
    // files include the header. Up to RENEW_ENEMY many texts carry the user_event_ prefix, which
    // the constant's name leaves out; others in that stretch do not, so the text cannot be worked
    // out from the name there.
    inline static const std::string PAUSE_GAME = "user_event_pause_game";
    inline static const std::string RESUME_GAME = "user_event_resume_game";
    inline static const std::string RESTART_GAME = "user_event_restart_game";
    // Separate from PLAYER_JUMP below: the texts differ, so a listener on one does not hear the
    // other.
    inline static const std::string JUMP = "user_event_jump";
    inline static const std::string USE_ITEM = "user_event_use_item";
    inline static const std::string PLAYER_JUMP = "player_jump";
    inline static const std::string NULL_MSG = "";
    inline static const std::string QUIT = "user_event_quit";
    inline static const std::string BACK = "user_event_back";
    inline static const std::string RETURN_TO_MAINSCENE = "return_to_mainscene";
    inline static const std::string REMOVE_BOMBS_FROM_RIVAL = "remove_bombs_from_rival";
    // XWorld::update sends this for a body with the player tag, as a ParamEvent with the body and
    // its node. It goes out when the body comes down from above a ground's top, not while it rests
    // there.
    inline static const std::string LANDING = "user_event_landing";
    inline static const std::string HIT_NPC = "user_event_hit_npc";
    inline static const std::string HIT_EFFECT = "hit_effect";
    inline static const std::string FALL_TRAP = "user_event_fall_trap";
    inline static const std::string KILL_PLAYER = "user_event_kill_player";
    // Showing the revive offer and the revival itself are two events; a listener on REVIVE is not
    // called by this one.
    inline static const std::string SHOW_REVIVE = "user_event_show_revive";
    inline static const std::string REVIVE = "user_event_revive";
    inline static const std::string RENEW_ENEMY = "user_event_renew_enemy";
    // From here on the text is the constant's name in lower case, with CHANGE_NUM_OF_LEAVESS as
    // the one exception.
    inline static const std::string CREATE_EPIGONE = "create_epigone";
    inline static const std::string BEGING_FATALLY_ATTACKED = "beging_fatally_attacked";
    inline static const std::string USE_SKILL = "use_skill";
    inline static const std::string SKILL_HIT_ENEMY = "skill_hit_enemy";
    inline static const std::string RIVAL_SHIELD_MISSILE = "rival_shield_missile";
    inline static const std::string RIVAL_SKILL = "rival_skill";
    // WolfVersus listens for this and passes it on as a request to its rival cycle.
    inline static const std::string REQUEST_NEW_RIVAL = "request_new_rival";
    // The answering half of the exchange: WolfVersus hands the whole event to its rival cycle,
    // which takes the reply from it.
    inline static const std::string GET_NEW_RIVAL_INFO = "get_new_rival_info";
    // Sent by WolfVersus::update once its cycle reports a return, after the rival state has been
    // refreshed, so listeners can read the new state. It carries no data.
    inline static const std::string REBORN_RIVAL_NOW = "reborn_rival_now";
    inline static const std::string ADD_SCENE_EFFECT = "add_scene_effect";
    inline static const std::string ADD_COIN_EFFECT = "add_coin_effect";
    // The counterpart of LANDING for bodies with the enemy tag. XWorld::update sends it as a plain
    // custom event without body or node, so a handler must not expect the ParamEvent that LANDING
    // brings.
    inline static const std::string ENEMY_LANDING = "enemy_landing";
    inline static const std::string ENEMY_BOUNDING = "enemy_bounding";
    inline static const std::string ENEMY_FALL_TRAP = "enemy_fall_trap";
    inline static const std::string ENEMY_EFFECT = "enemy_effect";
    inline static const std::string ENEMY_SHOOT_BOMB = "enemy_shoot_bomb";
    inline static const std::string ENEMY_ADD_BUFF = "enemy_add_buff";
    // Landing has three names, for player, enemy and NPC. A listener interested in all of them has
    // to register three times.
    inline static const std::string NPC_LANDING = "npc_landing";
    inline static const std::string NPC_FALL_TRAP = "npc_fall_trap";
    inline static const std::string NPC_SHIT = "npc_shit";
    // Each counter down to CHANGE_NUM_OF_HITS has its own event, so a display can register for
    // just the one it shows. A new counter needs a new entry here as well as its listeners.
    inline static const std::string CHANGE_NUM_OF_APPLES = "change_num_of_apples";
    inline static const std::string CHANGE_NUM_OF_BANANAS = "change_num_of_bananas";
    inline static const std::string CHANGE_NUM_OF_CARROTS = "change_num_of_carrots";
    inline static const std::string CHANGE_NUM_OF_JEWELS = "change_num_of_jewels";
    // The constant ends in a double S while its text has a single one. Code must use the constant
    // as spelled; the text is what the dispatcher compares.
    inline static const std::string CHANGE_NUM_OF_LEAVESS = "change_num_of_leaves";
    inline static const std::string CHANGE_NUM_OF_MEATS = "change_num_of_meats";
    inline static const std::string CHANGE_NUM_OF_STONES = "change_num_of_stones";
    inline static const std::string CHANGE_NUM_OF_COINS = "change_num_of_coins";
    inline static const std::string CHANGE_NUM_OF_RABBITS = "change_num_of_rabbits";
    inline static const std::string CHANGE_NUM_OF_WOLVES = "change_num_of_wolves";
    inline static const std::string CHANGE_NUM_OF_REVIVES = "change_num_of_revives";
    inline static const std::string CHANGE_NUM_OF_DEATHS = "change_num_of_deaths";
    inline static const std::string CHANGE_NUM_OF_KILLS = "change_num_of_kills";
    inline static const std::string CHANGE_NUM_OF_PERFECTS = "change_num_of_perfects";
    inline static const std::string CHANGE_NUM_OF_MUSHROOMS = "change_num_of_mushrooms";
    inline static const std::string CHANGE_NUM_OF_HITS = "change_num_of_hits";
    inline static const std::string ROLE_CATEGORY = "role_category";
    inline static const std::string ROLE_CAT_LEVEL = "role_cat_level";
    inline static const std::string ROLE_CAT_ALL_LEVEL = "role_cat_all_level";
    // Constant and text share this spelling. A literal with another spelling would compile and
    // simply reach no listener.
    inline static const std::string CHANGE_PHISICAL_POWER = "change_phisical_power";
    inline static const std::string PERFECT_COINS = "perfect_coins";
    inline static const std::string REWARD_COINS = "reward_coins";
    inline static const std::string BUY_ITEM = "buy_item";
    inline static const std::string UPDATE_ITEM_NUM = "update_item_num";
    inline static const std::string COLLECTABLEITEM_2_EFFECT = "collectableitem_2_effect";
    inline static const std::string GUIDE_SHOW_JUMP = "guide_show_jump";
    inline static const std::string GUIDE_SHOW_USE_ITEM = "guide_show_use_item";
    inline static const std::string GUIDE_SHOW_SETTING1 = "guide_show_setting1";
    inline static const std::string GUIDE_SHOW_SETTING2 = "guide_show_setting2";
    inline static const std::string GUIDE_HIDE_ARROW = "guide_hide_arrow";
    inline static const std::string GUIDE_DRAW_SHOW = "guide_draw_show";
    inline static const std::string GUIDE_DRAW_HIDE = "guide_draw_hide";
    inline static const std::string STAGE_BEGIN = "stage_begin";
    inline static const std::string STAGE_END = "stage_end";
    inline static const std::string CHANGE_STAGE_LEVEL = "change_stage_level";
    inline static const std::string CHANGE_UNLOCKED_LEVEL = "change_unlocked_level";
    inline static const std::string CHANGE_PLAYER_LEVEL = "change_player_level";
    inline static const std::string CHANGE_SPEED_FACTOR = "change_speed_factor";
    inline static const std::string CHANGE_COIN_FACTOR = "change_coin_factor";
    inline static const std::string CHANGE_SCENE_BGD = "change_scene_bgd";
    inline static const std::string UNLOCKED_INFINITY_MODE = "unlocked_infinity_mode";
    inline static const std::string UNLOCKED_VERSUS_MODE = "unlocked_versus_mode";
    inline static const std::string COST_OF_COINS = "cost_of_coins";
    inline static const std::string COST_OF_JEWELS = "cost_of_jewels";
    // Coins, jewels and kills each have their own animation event, so the kind is told by the
    // name.
    inline static const std::string GET_COIN_ANIMATION = "get_coin_animation";
    inline static const std::string GET_JEWEL_ANIMATION = "get_jewel_animation";
    inline static const std::string GET_KILL_ANIMATION = "get_kill_animation";
    inline static const std::string HIDE_SETTING_PANEL = "hide_setting_panel";
    inline static const std::string SKIP_SCENARIO_FLAG = "skip_scenario_flag";
    inline static const std::string SHOW_VERSUS_PANEL = "show_versus_panel";
    // Opening and closing are two names rather than one event with a flag, so a panel that does
    // both must listen to both. NEWER_TASK and GUIDE_DRAW follow the same pattern.
    inline static const std::string QUICK_BUY_SHOW = "quick_buy_show";
    inline static const std::string QUICK_BUY_HIDE = "quick_buy_hide";
    inline static const std::string NEWER_TASK_SHOW = "newer_task_show";
    inline static const std::string NEWER_TASK_HIDE = "newer_task_hide";
    inline static const std::string QUIT_PANEL_HIDE = "quit_panel_hide";
    inline static const std::string QUERY_ROLE_INFO = "query_role_info";
    inline static const std::string QUERY_RANKING_LIST = "query_ranking_list";
    inline static const std::string QUERY_MYDIST_ORDER = "query_mydist_order";
    inline static const std::string QUERY_MYVERSUS_ORDER = "query_myversus_order";
    inline static const std::string RANK_ID_CHANGE = "rank_id_change";
    inline static const std::string RANK_LEFT_TIME = "rank_left_time";
    inline static const std::string RANK_MY_ORDER = "rank_my_order";
    inline static const std::string START_VERSUS_GAME = "start_versus_game";
    inline static const std::string ACHIEVE_NEW_TITLE = "achieve_new_title";
    inline static const std::string CHANGE_MY_NICKNAME = "change_my_nickname";
    inline static const std::string BOSS_STONE_EFFECT = "boss_stone_effect";
    inline static const std::string BOSS_SCENE_END = "boss_scene_end";
    inline static const std::string LOADING_COMPLETE = "loading_complete";
    // WolfVersus sends this as a ParamEvent with a list of four ints and a list with one text,
    // both owned by the sender and gone after the dispatch. A handler that reads them must find
    // that layout, so a change to it has to be made on both sides.
    inline static const std::string WAITING_PANEL_SHOW = "waiting_panel_show";
    // A separate event from WAITING_PANEL_SHOW, so code that waits for a reply can listen for the
    // timeout alone.
    inline static const std::string WAITING_PANEL_TIMEOUT = "waiting_panel_timeout";
    inline static const std::string SEND_LOGOUT_MSG = "send_logout_msg";
    inline static const std::string DEBUG_USE_ITEM = "debug_use_item";
    inline static const std::string GET_MY_GIFT = "get_my_gift";
};
