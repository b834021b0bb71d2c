#pragma once

#include "rules/choix.h"

/// The teacher's choice as the page's link gives it (`?tables=7,8&vitesse=lente`).
/// A link that sets one is kept in the browser's storage, as the canonical setting
/// only: a tablet set up from the teacher's link keeps it when the game is opened
/// again from its icon, with no query, until another link sets another.
chutecalc::Lecture lectureDuLien();
