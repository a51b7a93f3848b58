#pragma once

#include "engine/ui/node.h"

namespace carbox {
class PublicCanvas;
}

// The publishing layer's pieces of other people's screens.
namespace carbox::content {

/// A button with a GameVideoButton, which plays a rewarded video when it is pressed:
/// `RewardedVideoButton("免费领取").Bind(panel.videoButton)`. The panel pays in its `videoSuccess`.
ui::Node RewardedVideoButton(const std::string& text, const std::string& name = "VideoButton");

/// Pays a key for a video, all by itself. It hides in review mode.
ui::Node FreeKeyVideoButton();

/// A row of the customer-service button and, when the publisher switches them on, the rating and QR-code buttons.
ui::Node PublisherButtons();

/// The healthy-gaming notice.
ui::Node GameWarning();

/// The placeholder banner of review mode, at the bottom of its parent.
ui::Node ReviewModeBanner();

/// The public canvas's busy overlay, video overlay and advert notice, bound to its fields.
ui::Nodes AdvertOverlays(PublicCanvas& canvas);

}  // namespace carbox::content
