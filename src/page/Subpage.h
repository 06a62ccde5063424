#pragma once

// The pages a product page can push on top of itself.
enum class Subpage { versionHistory, privacy, reviews, developer };
