#pragma once
// The shared data assets of a run: the item templates per side, the pieces attached to
// fighters, the body sprites of each fighter kind, the campaign levels and the sandbox maps.
// They are authored in assets/data/ as JSON, one file per asset, mirroring the asset's one
// field:
//
//   equids.json                      {"data": {"Ragdoll_Xanh_L": "<template>", ...}}
//   armor.json                       {"data": {"stab_Woon": "<template>", ...}}
//   magic_ragdoll.json, magic_android.json, magic_bone.json, magic_bambo.json
//                                    {"data": {"Head_L": "<sprite>", ...}}
//   levels.json                      {"entitys": ["<template>", ...]}
//   maps.json                        {"data": {"map1": "<template>", ...}}
//
// Load fills them once at start-up, after every template is registered, and they stay unchanged
// for the world's life; holders keep pointers to these assets. A name that nothing is
// registered under (yet) leaves its reference empty; such names are counted in one log line.
// A missing, unreadable or malformed file, a field the file leaves out, a field name the record
// does not have, a value that is not a name, an empty name or an empty level list is an error
// naming the file and the key, and Load returns false: the program stops with a message rather
// than run with silently lost content.

#include <functional>
#include <initializer_list>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/EngineSystem.h"
#include "game/core/DataArmor.h"
#include "game/core/DataEquids.h"
#include "game/core/DataLevel.h"
#include "game/core/DataMap.h"
#include "game/core/Data_Magic.h"

namespace rf {

class TemplateRegistry;

class DataAssets : public EngineSystem {
  public:
    // Finds a sprite by name; empty when there is none.
    using SpriteLookup = std::function<std::shared_ptr<Sprite>(const std::string&)>;

    DataEquids dataEquids;
    DataArmor dataArmor;
    Data_Magic dataRagdoll;
    Data_Magic dataAndroid;
    Data_Magic dataBone;
    Data_Magic dataBambo;
    DataLevel dataLevel;
    DataMap dataMap;

    // The assets of the running world (created empty at the first use).
    static DataAssets& Current();
    // The number of campaign levels of the running world's loaded assets, or -1 when no
    // assets have been loaded.
    static int CampaignLevelCount();

    // Loads every file above from `dir`. Template names resolve through `templates`, sprite
    // names through `sprites` (without one, no sprite name resolves). True when every file
    // loaded; an asset whose file failed keeps its previous contents.
    bool Load(const std::string& dir, const TemplateRegistry& templates,
              const SpriteLookup& sprites = {});
    bool loaded() const { return loaded_; }

    // One file's text into one asset; `file` names it in messages. On an error the asset is
    // left unchanged and false is returned. `unresolved` counts the names that found nothing.
    static bool Parse(const std::string& file, const std::string& text,
                      const TemplateRegistry& templates, DataEquids& out, int& unresolved);
    static bool Parse(const std::string& file, const std::string& text,
                      const TemplateRegistry& templates, DataArmor& out, int& unresolved);
    static bool Parse(const std::string& file, const std::string& text,
                      const TemplateRegistry& templates, DataMap& out, int& unresolved);
    static bool Parse(const std::string& file, const std::string& text,
                      const TemplateRegistry& templates, DataLevel& out, int& unresolved);
    static bool Parse(const std::string& file, const std::string& text, const SpriteLookup& sprites,
                      Data_Magic& out, int& unresolved);

    // The whole of the file at `path` into `text`; false, with a message naming the file, when
    // it cannot be read or is not a regular file. What every data file of the game is read
    // through.
    static bool ReadFile(const std::string& path, std::string& text);
    // The text as JSON; false, with a message naming the file, on any failure of the JSON
    // library. What every data file of the game is parsed through.
    static bool ParseJson(const std::string& file, const std::string& text, nlohmann::json& out);
    // Whether the object `entry` at `key` has exactly the fields `names`: a message naming the
    // file and the key for each field missing and each one unknown.
    static bool ExactFields(const std::string& file, const std::string& key,
                            const nlohmann::json& entry, std::initializer_list<const char*> names);

  private:
    bool loaded_ = false;
};

}  // namespace rf
