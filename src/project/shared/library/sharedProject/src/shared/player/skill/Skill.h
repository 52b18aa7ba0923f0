#ifndef INCLUDED_Skill_H
#define INCLUDED_Skill_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/resource/FileResource.h"

#include <memory>
#include <string>
#include <vector>

class AbilityEffectTemplate;
class AbilityTemplate;
class DataFileReadInterface;
class Object;

// Something a character learns in ranks, read from a ".skl" file and fetched through
// SkillList. Each rank grants an ability (an active rank) or is passive, perhaps with an
// effect that stays on the character; a rank may ask a character level, the skill another
// skill at a rank and a character flag.
//
//   FORM "_SKL" > FORM "0007" > CHUNK "DATA": name, icon, required skill, int32 required
//     skill rank, required character flag, its description, passive description
//                             > CHUNK "RANK": per rank: description, ability template,
//     passive ability effect template, int32 required character level
//
// Older versions: "0003" (DATA: name, icon, one description for every rank; CHUNK "ABIL": an
// ability template per rank), "0004" (DATA: name, icon; ranks without the level), "0005"
// (DATA up to the required skill rank), "0006" (DATA up to the flag's description). Saving
// writes "0007". Rank 0 is a placeholder that no file holds: ranks are 1 to N.
class Skill : public FileResource
{
public:
	struct Rank
	{
		std::string description;
		// Empty for a passive rank.
		std::shared_ptr<AbilityTemplate const> abilityTemplate;
		std::shared_ptr<AbilityEffectTemplate const> passiveAbilityEffectTemplate;
		int32 requiredCharacterLevel = 0;
	};

	// The category a passive rank's effect must have.
	static char const * const cms_passiveCategory;

	// Reads the file; a missing one is fatal.
	explicit Skill(CrcString const & fileName);
	// Reads the form "_SKL" at the reader's position (the tests' and the fuzzer's bytes).
	Skill(CrcString const & fileName, DataFileReadInterface & reader);
	~Skill() override;

	void validate() const override;
	void save(DataFileWriteInterface & writer) const override;
	void encodeData(DataEncoder & encoder) const override;
	void decodeData(DataEncoder const & encoder) override;

	std::string const & getDisplayName() const;
	CrcString const & getIcon() const;
	CrcString const & getRequiredSkill() const;
	int32 getRequiredSkillRank() const;
	CrcString const & getRequiredCharacterFlag() const;
	std::string const & getRequiredCharacterFlagDescription() const;
	std::string const & getPassiveDescription() const;
	// The placeholder at 0, then ranks 1 to N.
	std::vector<Rank> const & getRanks() const;
	int getNumberOfRanks() const;
	// Rank max(1, min(N, rank)); the placeholder when there are no ranks.
	Rank const & getClampedRank(int rank) const;

	// The clamped rank's description with the object's values in its tokens. Without ranks:
	// the passive description as it is.
	std::string getRankDescription(int rank, Object & object) const;
	// The clamped rank's ability's description with the object's values in its tokens; the
	// passive description as it is for a passive rank (and without ranks).
	std::string getRankAbilityDescription(int rank, Object & object) const;

private:
	struct Fields
	{
		std::string name;
		CrcString icon;
		CrcString requiredSkill;
		int32 requiredSkillRank = 0;
		CrcString requiredCharacterFlag;
		std::string requiredCharacterFlagDescription;
		std::string passiveDescription;
		std::vector<Rank> ranks = std::vector<Rank>(1);
	};

	void load(DataFileReadInterface & reader);

	Fields m_fields;
};

#endif
