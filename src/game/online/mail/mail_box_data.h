// The mail list and the gift list as the operators write them, and what this player has done with each mail and code.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "framework/localization/localization_component.h"

namespace qv {

// One language's version of a mail.
struct MailBoxItemInfo {
  int ID = 0;  // the same in every language of one mail
  std::string Title;
  std::string Content;
  std::string ImageURL;  // a path below the service's base, or a whole address
  int Gold = 0;          // 0 or less grants none
  int Diamond = 0;
  std::string Author;    // shown as it is
  std::string DateTime;  // shown as it is

  void Describe(Fields& fields) {
    fields("ID", ID);
    fields("Title", Title);
    fields("Content", Content);
    fields("ImageURL", ImageURL);
    fields("Gold", Gold);
    fields("Diamond", Diamond);
    fields("Author", Author);
    fields("DateTime", DateTime);
  }
};

struct MailBoxItemInfoDatas {
  OrderedMap<Language, MailBoxItemInfo> MailBoxData;

  void Describe(Fields& fields) { fields("MailBoxData", MailBoxData); }
};

struct MailBoxItemInfoDataSet {
  std::vector<MailBoxItemInfoDatas> MailBoxItemSet;  // in the order of the list

  void Describe(Fields& fields) { fields("MailBoxItemSet", MailBoxItemSet); }
};

// Every code that can be redeemed now: "Gift_UserID_" + user id + "_" + kind + "_" + value.
struct GiftData {
  std::vector<std::string> GiftList;

  void Describe(Fields& fields) { fields("GiftList", GiftList); }
};

QV_ENUM(MailStatus, Null = 0, Readed = 1, Confirmed = 2);

struct MailBoxData {
  std::optional<int> ID;  // none only in a stored record whose id could not be read, which names no mail
  std::string ImageURL;   // of the picture in the cache file
  MailStatus Status = MailStatus::Null;

  void Describe(Fields& fields) {
    fields("ID", ID);
    fields("ImageURL", ImageURL);
    fields("Status", Status);
  }
};

// Saved as "MyMailBoxData". A list that a stored object lacks reads as empty.
struct MailBoxDataSet {
  std::vector<MailBoxData> MailDataSet;
  std::vector<std::string> CalimedGiftSet;  // in the order of redemption

  void Describe(Fields& fields) {
    fields("MailDataSet", MailDataSet);
    fields("CalimedGiftSet", CalimedGiftSet);
  }
};

}  // namespace qv
