#pragma once

#include "devices/MediaPick.h"

#include <QList>
#include <QStringList>

// The static chains of store media keys a device accepts, most fitting first.
// Each list is made once, at first use, by a thread-safe one-time
// construction (function-local statics), and never changes afterwards.
namespace MediaChains {

// One pick per key, same order, none with a required size.
QList<MediaPick> picks(const QStringList &keys);

const QList<MediaPick> &iPhoneLarge();
const QList<MediaPick> &iPhoneMedium();
const QList<MediaPick> &iPhoneSmall();
const QList<MediaPick> &iPadLarge();
const QList<MediaPick> &iPadMedium();
// "cassatt" at 1398 × 2034, then iPhoneMedium (the folded Duo).
const QList<MediaPick> &duoOuterChain();
// "cassatt" at 2007 × 2853, then iPadLarge, then iPhoneLarge (the unfolded Duo).
const QList<MediaPick> &duoInnerChain();

} // namespace MediaChains
