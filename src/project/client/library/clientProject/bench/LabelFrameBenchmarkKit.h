#ifndef INCLUDED_LabelFrameBenchmarkKit_H
#define INCLUDED_LabelFrameBenchmarkKit_H

#include "shared/core/CrcString.h"
#include "shared/core/Os.h"
#include "shared/core/Types.h"
#include "shared/userInterface/UiImage.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

// One frame of a page's label requests, beside the reference that looks the same answers up
// in a hash map keyed by the labels' CRCs: the requests, an answer of any kind, what a frame's
// answers add up to (so that the two must agree), and the two measuring loops, each over a
// function that asks one label.
namespace LabelFrameBenchmarkKit
{
	enum Kind
	{
		K_boolean,
		K_integer,
		K_string,
		K_image
	};

	struct Label
	{
		CrcString label;
		Kind kind;
	};

	struct Answer
	{
		bool flag = false;
		int32 number = 0;
		std::string const * text = nullptr;
		std::shared_ptr<UiImage const> image;
	};

	// What an answer adds to a frame's total: a text's length, a number, a flag set, an image.
	inline size_t tally(Answer const & answer)
	{
		return (answer.flag ? 1 : 0) + static_cast<size_t>(answer.number) + (answer.text ? answer.text->size() : 0) + (answer.image ? 1 : 0);
	}

	// A helper's answer, through its out-parameter getters.
	template <typename Helper>
	Answer askHelper(Helper & helper, Label const & label)
	{
		Answer answer;
		switch (label.kind)
		{
		case K_boolean: helper.getBoolean(label.label, answer.flag); break;
		case K_integer: helper.getInteger(label.label, answer.number); break;
		case K_string: helper.getString(label.label, answer.text); break;
		case K_image: helper.getImage(label.label, answer.image); break;
		}
		return answer;
	}

	// A page host's answer.
	template <typename Host>
	Answer askHost(Host & host, Label const & label)
	{
		Answer answer;
		switch (label.kind)
		{
		case K_boolean: answer.flag = host.getBoolean(label.label); break;
		case K_integer: answer.number = host.getInteger(label.label); break;
		case K_string: answer.text = &host.getString(label.label); break;
		case K_image: answer.image = host.getImage(label.label); break;
		}
		return answer;
	}

	template <typename Ask>
	size_t frameOf(std::vector<Label> const & labels, Ask const & ask)
	{
		size_t total = 0;
		for (Label const & label : labels)
			total += tally(ask(label));
		return total;
	}

	// A frame's requests an iteration, the frame number advanced as the program's frames do.
	template <typename Ask>
	void measureFrames(benchmark::State & state, std::vector<Label> const & labels, Ask const & ask)
	{
		size_t const expected = frameOf(labels, ask);
		size_t total = 0;
		for (auto _ : state)
		{
			Os::incrementFrameNumber();
			total = frameOf(labels, ask);
			benchmark::DoNotOptimize(total);
		}
		if (total != expected || expected == 0)
			state.SkipWithError("the page's answers changed between frames");
		state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(labels.size()));
	}

	// The reference: the same answers, taken once, looked up by the labels' CRCs.
	template <typename Ask>
	void measureReferenceFrames(benchmark::State & state, std::vector<Label> const & labels, Ask const & ask)
	{
		std::unordered_map<uint32, Answer> answers;
		for (Label const & label : labels)
			answers[label.label.getCrc()] = ask(label);
		size_t const expected = frameOf(labels, ask);
		size_t total = 0;
		for (auto _ : state)
		{
			Os::incrementFrameNumber();
			total = 0;
			for (Label const & label : labels)
			{
				auto const found = answers.find(label.label.getCrc());
				total += found != answers.end() ? tally(found->second) : 0;
			}
			benchmark::DoNotOptimize(total);
		}
		if (total != expected)
			state.SkipWithError("the map answered otherwise");
		state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(labels.size()));
	}
}

#endif
