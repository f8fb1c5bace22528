// Every value the program edits: the Vantora mission script's settings from scripts.ini and
// the AI level from sfc.ini, with their accessors and the members that load and save them.
// The process has exactly one record, theSettings.
#pragma once

#include "editions/edition.h"
#include "editions/hull_odds.h"
#include "editions/mod_support.h"
#include "settings/profile_writes.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class CMissionSettings {
public:
    // A record of no edition finds no game: its Load and Save fail as for a game that is not
    // registered. The program's main hands theSettings its edition before anything runs.
    CMissionSettings() = default;
    explicit CMissionSettings(const edition::Edition& edition) : m_edition(&edition) {}
    void UseEdition(const edition::Edition& edition) { m_edition = &edition; }
    // The edition whose keys and registry entry Load and Save use; nullptr when none.
    const edition::Edition* GetEdition() const { return m_edition; }
    // The races of that edition, by bit; none for a record of no edition.
    std::span<const edition::RaceBit> EditionRaces() const {
        return m_edition != nullptr ? m_edition->races : std::span<const edition::RaceBit>();
    }

    float GetMultiplier() const { return m_multiplier; }
    void SetMultiplier(float multiplier) { m_multiplier = multiplier; }

    // Only ever tested for zero ("Single") or non-zero ("Mixed").
    std::uint8_t GetType() const { return static_cast<std::uint8_t>(m_type); }
    void SetType(std::int32_t type) { m_type = type; }
    // The type as stored, all 32 bits, for putting it back after a look at the other mode.
    std::int32_t GetTypeWord() const { return m_type; }

    // The race accessors act on the race set of the current mode.
    bool IsRaceSet(int bit) const { return HasBit(RaceSet(), bit); }
    void SetRace(int bit) { AddBit(RaceSet(), bit); }
    void ClearRaces() { RaceSet() = 0; }
    std::int32_t GetRaces() const { return RaceSet(); }

    bool IsHullSet(int bit) const { return HasBit(m_hull, bit); }
    void SetHull(int bit) { AddBit(m_hull, bit); }
    void ClearHulls() { m_hull = 0; }

    // Odds keep the low 8 bits of what is stored: 200 reads back as -56.
    std::int8_t GetHullOdds(int index) const { return m_hullOdds[index]; }
    void SetHullOdds(int index, int odds) { m_hullOdds[index] = static_cast<std::int8_t>(odds); }

    bool IsEnhHullSet(int bit) const { return HasBit(m_enhHull, bit); }
    void SetEnhHull(int bit) { AddBit(m_enhHull, bit); }
    void ClearEnhHulls() { m_enhHull = 0; }

    std::int8_t GetEnhHullOdds(int index) const { return m_enhHullOdds[index]; }
    void SetEnhHullOdds(int index, int odds) {
        m_enhHullOdds[index] = static_cast<std::int8_t>(odds);
    }

    bool IsEnhRoleSet(int bit) const { return HasBit(m_enhRoles, bit); }
    void SetEnhRole(int bit) { AddBit(m_enhRoles, bit); }
    void ClearEnhRoles() { m_enhRoles = 0; }

    std::int32_t GetEnhProductionAvailability() const { return m_enhProductionAvailability; }
    void SetEnhProductionAvailability(std::int32_t level) { m_enhProductionAvailability = level; }

    std::int32_t GetUIType() const { return m_uiType; }
    void SetUIType(std::int32_t level) { m_uiType = level; }

    std::int32_t GetEra() const { return m_era; }
    void SetEra(std::int32_t era) { m_era = era; }

    std::int32_t GetX1EraSettings() const { return m_x1EraSettings; }
    void SetX1EraSettings(std::int32_t treatment) { m_x1EraSettings = treatment; }

    bool GetX1OddsBoost() const { return HasFlag(edition::kX1OddsBoostFlag); }
    void SetX1OddsBoost(bool on) { SetFlag(edition::kX1OddsBoostFlag, on); }
    bool GetFighterLoadouts() const { return HasFlag(edition::kFighterLoadoutsFlag); }
    void SetFighterLoadouts(bool on) { SetFlag(edition::kFighterLoadoutsFlag, on); }
    bool GetEnhancedShiplist() const { return HasFlag(edition::kEnhancedShiplistFlag); }
    void SetEnhancedShiplist(bool on) { SetFlag(edition::kEnhancedShiplistFlag, on); }
    bool GetForceEraCreated() const { return HasFlag(edition::kForceEraCreatedFlag); }
    void SetForceEraCreated(bool on) { SetFlag(edition::kForceEraCreatedFlag, on); }

    // The game's installation directory from its registry entry, ending in one backslash,
    // and the mission scripts' folder below it. Looked up afresh on every call; `dir` is
    // left as it was when the entry cannot be read.
    bool FindGameDirectory(std::string& dir) const;
    bool GetScriptsDirectory(std::string& dir) const;

    // The main keys of scripts.ini and sfc.ini. False when the game directory is not found
    // or, for Save, when a write fails; the reason is then in GetLastError. Save writes
    // each file once (ProfileWrites::Commit): a failed write leaves that file as it was.
    bool Load();
    bool Save();

    // The enhanced shiplist keys of scripts.ini (the OP program only).
    bool LoadEnhanced();
    bool SaveEnhanced();

    // What Save and SaveEnhanced store, added to `writes` for a save of both at once (one
    // write of scripts.ini for both). False, with nothing added, when the game directory is
    // not found; the reason is then in GetLastError. The odds index 11 is zeroed as the
    // hull odds are added.
    bool AddSave(settings::ProfileWrites& writes);
    bool AddSaveEnhanced(settings::ProfileWrites& writes);

private:
    static bool HasBit(std::int32_t set, int bit) {
        return ((static_cast<std::uint32_t>(set) >> bit) & 1u) != 0;
    }
    static void AddBit(std::int32_t& set, int bit) {
        set = static_cast<std::int32_t>(static_cast<std::uint32_t>(set) | (1u << bit));
    }
    bool HasFlag(std::int32_t flag) const { return (m_modSupport & flag) != 0; }
    void SetFlag(std::int32_t flag, bool on) {
        m_modSupport = on ? (m_modSupport | flag) : (m_modSupport & ~flag);
    }

    // A loaded type may be any number: the "Mixed" set is in use exactly when its low
    // 8 bits are non-zero, as the main dialog shows it, so no other set is ever touched.
    std::int32_t& RaceSet() { return m_raceSets[GetType() != 0 ? 1 : 0]; }
    const std::int32_t& RaceSet() const { return m_raceSets[GetType() != 0 ? 1 : 0]; }

    // Load, Save and their enhanced forms, driven by a table of keys.
    bool ReadKeys(std::span<const edition::KeyRead> keys);
    bool WriteKeys(std::span<const edition::KeyWrite> keys);
    bool AddKeys(std::span<const edition::KeyWrite> keys, settings::ProfileWrites& writes);
    void ApplyKey(const edition::KeyRead& key, std::string_view text);
    std::string KeyText(edition::Field field);
    std::int32_t* Word(edition::Field field);
    std::int8_t* OddsGroup(edition::Field field);

    const edition::Edition* m_edition = nullptr;
    float m_multiplier = 0.0f;
    std::int32_t m_type = 0;
    std::int32_t m_hull = 0;
    std::int32_t m_enhHull = 0;
    std::int32_t m_enhRoles = 0;
    std::int32_t m_enhProductionAvailability = 0;
    std::int32_t m_uiType = 0;
    std::array<std::int32_t, 2> m_raceSets = {};
    std::array<std::int8_t, edition::kHullOddsCount> m_hullOdds = {};
    std::array<std::int8_t, edition::kEnhancedHullOddsCount> m_enhHullOdds = {};
    std::int32_t m_era = 0;
    std::int32_t m_x1EraSettings = 0;
    std::int32_t m_modSupport = 0;
};

extern CMissionSettings theSettings;
