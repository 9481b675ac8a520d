#pragma once
// One creative of the own network. Every text is empty unless set.

#include <cstdint>
#include <string>

class RuleCrossData {
 public:
  std::string m_tambroAdId;  // creative id
  std::string m_urlClick;    // target of a click
  std::string m_urlScreen;   // path of the large image
  std::string m_urlIcon;
  std::string m_urlVideo;
  std::string m_title;
  std::string m_description;
  int32_t m_isPayed = 0;  // badges of the game list
  int32_t m_isBest = 0;

  const std::string& _tambroAdId() const { return m_tambroAdId; }
  const std::string& _urlClick() const { return m_urlClick; }
  const std::string& _urlScreen() const { return m_urlScreen; }
  const std::string& _urlIcon() const { return m_urlIcon; }
  const std::string& _urlVideo() const { return m_urlVideo; }
  const std::string& _title() const { return m_title; }
  const std::string& _description() const { return m_description; }
  int32_t _isPayed() const { return m_isPayed; }
  int32_t _isBest() const { return m_isBest; }

  // Overwrites the seven fields a game-top entry has; the screen and video paths stay.
  RuleCrossData& SetDataFromGameTop(std::string tambroAdId, std::string urlClick, std::string urlIcon,
                                    std::string title, std::string description, int32_t isPayed, int32_t isBest) {
    m_tambroAdId = std::move(tambroAdId);
    m_urlClick = std::move(urlClick);
    m_urlIcon = std::move(urlIcon);
    m_title = std::move(title);
    m_description = std::move(description);
    m_isPayed = isPayed;
    m_isBest = isBest;
    return *this;
  }
};
