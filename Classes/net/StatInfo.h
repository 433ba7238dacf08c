// The usage statistics messages for the log server: each reads its figures from
// GlobalData and posts a non-discardable POST request with a JSON body.
#pragma once

class StatInfo {
public:
    static const char* const kLoginPath;      // "/api/v1/login"
    static const char* const kLogoutPath;     // "/api/v1/logout"
    static const char* const kBuyItemPath;    // "/api/v1/buyitem"
    static const char* const kBuyItemRtPath;  // "/api/v1/buyitemrt"
    static const char* const kGameStatPath;   // "/api/v1/gamestat"

    // At start, after the user-info request and the restored queue.
    static void statLogin();
    // After the player confirmed the exit; its reply event lets the program end.
    static void statLogout();
    // Each time the player tries to buy an item (source 1101 shop, 1102 quick-buy).
    static void statBuyItemTry(int item, int source);
    static void statBuyItemResult(int item, int source, bool bought);
    // At the end of every run.
    static void statGameDetail(bool passed);
};
