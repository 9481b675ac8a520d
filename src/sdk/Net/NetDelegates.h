#pragma once
// Callback types of the backend client. An empty function is "none".

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

// An answer's text ("" when the request failed) and the value the request carried.
using DL_OnReceive = std::function<void(std::string _onReceive, std::any _object)>;
// The events channel has started.
using Dl_OnEvents = std::function<void(bool _isStarted)>;
// Downloads: nullptr when the download failed.
using Dl_OnLoadTexture = std::function<void(std::shared_ptr<eng::Texture> _texture2D)>;
using Dl_OnLoadSprite = std::function<void(eng::SpritePtr _sprite)>;
using Dl_OnLoadVideo = std::function<void(std::shared_ptr<const std::string> _videoData)>;

// Form fields in the order they are sent.
using PostParams = std::vector<std::pair<std::string, std::string>>;
