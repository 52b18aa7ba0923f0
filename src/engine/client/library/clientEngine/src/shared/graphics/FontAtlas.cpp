#include "shared/graphics/FontAtlas.h"

#include <algorithm>
#include <cstring>
#include <numeric>

namespace FontAtlasNamespace
{
	struct Node
	{
		int x0;
		int y0;
		int x1;
		int y1;
		int parent;
		// Both children or none; a node that took a rectangle has both.
		int firstChild;
		// The width of the widest open leaf of the subtree (the node itself when it is a
		// leaf), -1 when it has none. A leaf is open once it is as high as the rectangle being
		// placed: they come tallest first, so an open leaf is high enough for every one after.
		int widestOpenLeaf;
	};

	// The tree of one square: the first leaf in depth-first order, first child before second,
	// that is wide and high enough takes the rectangle at its top-left corner and splits into
	// the strip to its right and the area below. Rectangles must come tallest first. Each node
	// knows its widest open leaf, so the walk goes straight down to the first leaf that fits.
	class Packer
	{
	public:
		Packer(int const side, size_t const rectangleCount) :
			m_nodes(),
			m_closed(),
			m_height(side)
		{
			m_nodes.reserve(2 * rectangleCount + 1);
			m_closed.reserve(rectangleCount + 1);
			m_nodes.push_back(Node{0, 0, side, side, -1, -1, -1});
			openLeaf(0);
		}

		bool insert(FontAtlas::Size const & size, FontAtlas::Position & position)
		{
			openLeaves(size.height);
			if (m_nodes[0].widestOpenLeaf < size.width)
				return false;
			int index = 0;
			while (m_nodes[static_cast<size_t>(index)].firstChild >= 0)
			{
				int const first = m_nodes[static_cast<size_t>(index)].firstChild;
				index = m_nodes[static_cast<size_t>(first)].widestOpenLeaf >= size.width ? first : first + 1;
			}

			Node const & node = m_nodes[static_cast<size_t>(index)];
			position = FontAtlas::Position{node.x0, node.y0};
			split(index, size);
			return true;
		}

	private:
		static int heightOf(Node const & node)
		{
			return node.y1 - node.y0;
		}

		// Orders the closed leaves' heap.
		struct LowerLeaf
		{
			std::vector<Node> const & nodes;

			bool operator()(int const a, int const b) const
			{
				return heightOf(nodes[static_cast<size_t>(a)]) < heightOf(nodes[static_cast<size_t>(b)]);
			}
		};

		// Leaves at least the given height take part from now on.
		void openLeaves(int const height)
		{
			m_height = height;
			while (!m_closed.empty() && heightOf(m_nodes[static_cast<size_t>(m_closed.front())]) >= height)
			{
				std::pop_heap(m_closed.begin(), m_closed.end(), LowerLeaf{m_nodes});
				int const index = m_closed.back();
				m_closed.pop_back();
				openLeaf(index);
			}
		}

		void openLeaf(int const index)
		{
			Node & leaf = m_nodes[static_cast<size_t>(index)];
			int const width = leaf.x1 - leaf.x0;
			leaf.widestOpenLeaf = width;
			for (int ancestor = leaf.parent; ancestor >= 0 && m_nodes[static_cast<size_t>(ancestor)].widestOpenLeaf < width; ancestor = m_nodes[static_cast<size_t>(ancestor)].parent)
				m_nodes[static_cast<size_t>(ancestor)].widestOpenLeaf = width;
		}

		void split(int const index, FontAtlas::Size const & size)
		{
			Node const node = m_nodes[static_cast<size_t>(index)];
			m_nodes[static_cast<size_t>(index)].firstChild = static_cast<int>(m_nodes.size());
			m_nodes[static_cast<size_t>(index)].widestOpenLeaf = -1;
			addLeaf(index, node.x0 + size.width, node.y0, node.x1, node.y0 + size.height);
			addLeaf(index, node.x0, node.y0 + size.height, node.x1, node.y1);
			// The leaf is gone: its ancestors' widest open leaves may have narrowed.
			for (int ancestor = index; ancestor >= 0; ancestor = m_nodes[static_cast<size_t>(ancestor)].parent)
			{
				Node & parent = m_nodes[static_cast<size_t>(ancestor)];
				int const widest = std::max(m_nodes[static_cast<size_t>(parent.firstChild)].widestOpenLeaf, m_nodes[static_cast<size_t>(parent.firstChild + 1)].widestOpenLeaf);
				if (ancestor != index && widest == parent.widestOpenLeaf)
					break;
				parent.widestOpenLeaf = widest;
			}
		}

		void addLeaf(int const parent, int const x0, int const y0, int const x1, int const y1)
		{
			int const index = static_cast<int>(m_nodes.size());
			m_nodes.push_back(Node{x0, y0, x1, y1, parent, -1, -1});
			if (y1 - y0 >= m_height)
				openLeaf(index);
			else
			{
				m_closed.push_back(index);
				std::push_heap(m_closed.begin(), m_closed.end(), LowerLeaf{m_nodes});
			}
		}

		std::vector<Node> m_nodes;
		// Leaves lower than the rectangles so far, highest first (a heap).
		std::vector<int> m_closed;
		int m_height;
	};

	int roundUpToPowerOfTwo(int const value)
	{
		int result = 1;
		while (result < value)
			result *= 2;
		return result;
	}

	void writeUint32(uint8 * const destination, uint32 const value)
	{
		destination[0] = static_cast<uint8>(value);
		destination[1] = static_cast<uint8>(value >> 8);
		destination[2] = static_cast<uint8>(value >> 16);
		destination[3] = static_cast<uint8>(value >> 24);
	}
}

using namespace FontAtlasNamespace;

bool FontAtlas::pack(std::vector<Size> const & sizes, int const sideLimit, Layout & layout)
{
	std::vector<size_t> order(sizes.size());
	std::iota(order.begin(), order.end(), size_t(0));
	std::stable_sort(order.begin(), order.end(), [&sizes](size_t const a, size_t const b) { return sizes[a].height > sizes[b].height; });

	// Squares smaller than the largest side or than the total area cannot take everything;
	// starting above them places everything exactly as the doubling from 1 would.
	int largestSide = 1;
	int64 area = 0;
	for (Size const & size : sizes)
	{
		largestSide = std::max(largestSide, std::max(size.width, size.height));
		area += static_cast<int64>(size.width) * size.height;
	}
	if (largestSide > sideLimit)
		return false;
	int firstSide = roundUpToPowerOfTwo(largestSide);
	while (firstSide <= sideLimit && static_cast<int64>(firstSide) * firstSide < area)
		firstSide *= 2;

	layout.positions.assign(sizes.size(), Position{0, 0});
	for (int side = firstSide; side <= sideLimit; side *= 2)
	{
		Packer packer(side, sizes.size());
		bool allPlaced = true;
		int right = 1;
		int bottom = 1;
		for (size_t const index : order)
		{
			Position & position = layout.positions[index];
			if (!packer.insert(sizes[index], position))
			{
				allPlaced = false;
				break;
			}
			right = std::max(right, position.x + sizes[index].width);
			bottom = std::max(bottom, position.y + sizes[index].height);
		}
		if (allPlaced)
		{
			layout.width = roundUpToPowerOfTwo(right);
			layout.height = roundUpToPowerOfTwo(bottom);
			return true;
		}
	}
	return false;
}

std::vector<uint8> FontAtlas::makeImage(Layout const & layout, std::vector<Size> const & sizes, std::vector<uint8> const & coverage)
{
	size_t const width = static_cast<size_t>(layout.width);
	std::vector<uint8> image(cms_ddsHeaderSize + width * static_cast<size_t>(layout.height), 0);

	uint8 * const header = image.data();
	std::memcpy(header, "DDS ", 4);
	writeUint32(header + 4, 124);
	// Caps, height, width and pixel format.
	writeUint32(header + 8, 0x1007);
	writeUint32(header + 12, static_cast<uint32>(layout.height));
	writeUint32(header + 16, static_cast<uint32>(layout.width));
	// The pixel format: alpha only, 8 bits.
	writeUint32(header + 76, 32);
	writeUint32(header + 80, 0x2);
	writeUint32(header + 88, 8);
	writeUint32(header + 104, 0xFF);
	// Caps: a texture with alpha.
	writeUint32(header + 108, 0x1002);

	uint8 * const texels = image.data() + cms_ddsHeaderSize;
	size_t offset = 0;
	for (size_t i = 0; i < sizes.size(); ++i)
	{
		Size const & size = sizes[i];
		Position const & position = layout.positions[i];
		size_t const rowBytes = static_cast<size_t>(size.width);
		for (int row = 0; row < size.height; ++row)
		{
			if (rowBytes)
				std::memcpy(texels + (static_cast<size_t>(position.y) + static_cast<size_t>(row)) * width + static_cast<size_t>(position.x), coverage.data() + offset, rowBytes);
			offset += rowBytes;
		}
	}
	return image;
}
