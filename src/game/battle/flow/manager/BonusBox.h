#pragma once

class GameMgr;

// Fills the treasure box that ends some stages, and lets it fall where the portal will open.
void DropBonusBox(GameMgr& game);
