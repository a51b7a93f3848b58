#pragma once

namespace carbox::content {

/// The SDK objects of the six other stores.
void RegisterChannelTemplates();

/// "KVSDKDemo", which tries the publishing layer, and "ChannelDemo", which tries those six.
void RegisterSdkDemoScenes();

}  // namespace carbox::content
