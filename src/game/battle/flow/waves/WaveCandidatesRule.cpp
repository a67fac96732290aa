/*
 * Registers the rule and its two nested records with the engine's reflection.
 */
#include "game/battle/flow/waves/WaveCandidatesRule.h"

#include "engine/scene/Reflect.h"

RECORD(WaveCandidatesByGroup, Group, Count, UseCommonPath)
RECORD(WaveCandidatesByChapter, chapter, Groups)
COMPONENT(WaveCandidatesRule, Component, Chapters)
