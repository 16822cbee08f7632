#include "engine/physics2d/PolygonShape.h"

#include <algorithm>

namespace eng {

namespace {

// Twice the signed area of the turn a -> b -> c: positive for a left (convex) turn.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return Vec2::Cross(b - a, c - b); }

struct Tolerance {
    float length2 = 0;  // squared distance below which two points are the same point
    float area = 0;     // turn below which three points are collinear
};

Tolerance ToleranceFor(std::span<const Vec2> outline) {
    Aabb b = Aabb::Empty();
    for (Vec2 p : outline) b.Include(p);
    float extent = std::fmax(b.max.x - b.min.x, b.max.y - b.min.y);
    float len = extent * 1e-6f;
    return {len * len, extent * extent * 1e-7f};
}

// Drops repeated points (the closing repeat too) and collinear points, including zero-width spikes.
std::vector<Vec2> Clean(std::span<const Vec2> outline, const Tolerance& tol) {
    std::vector<Vec2> pts;
    pts.reserve(outline.size());
    for (Vec2 p : outline) {
        if (pts.empty() || (p - pts.back()).SqrLength() > tol.length2) pts.push_back(p);
    }
    while (pts.size() > 1 && (pts.front() - pts.back()).SqrLength() <= tol.length2) pts.pop_back();
    bool changed = true;
    while (changed && pts.size() >= 3) {
        changed = false;
        for (size_t i = 0; i < pts.size() && pts.size() >= 3;) {
            size_t n = pts.size();
            Vec2 a = pts[(i + n - 1) % n], b = pts[i], c = pts[(i + 1) % n];
            if (std::fabs(Turn(a, b, c)) <= tol.area || (c - a).SqrLength() <= tol.length2) {
                pts.erase(pts.begin() + static_cast<std::ptrdiff_t>(i));
                changed = true;
            } else {
                ++i;
            }
        }
    }
    if (pts.size() < 3) pts.clear();
    return pts;
}

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
}

using Piece = std::vector<int>;  // corner indices into the cleaned outline, counter-clockwise

// Ear clipping of a counter-clockwise outline without collinear corners.
std::vector<Piece> Triangulate(const std::vector<Vec2>& pts, const Tolerance& tol) {
    std::vector<Piece> tris;
    std::vector<int> ring(pts.size());
    for (size_t i = 0; i < ring.size(); ++i) ring[i] = static_cast<int>(i);
    while (ring.size() > 3) {
        size_t m = ring.size();
        bool clipped = false;
        for (size_t k = 0; k < m && !clipped; ++k) {
            int ia = ring[(k + m - 1) % m], ib = ring[k], ic = ring[(k + 1) % m];
            Vec2 a = pts[static_cast<size_t>(ia)], b = pts[static_cast<size_t>(ib)], c = pts[static_cast<size_t>(ic)];
            if (Turn(a, b, c) <= tol.area) continue;
            bool blocked = false;
            for (int j : ring) {
                if (j == ia || j == ib || j == ic) continue;
                Vec2 p = pts[static_cast<size_t>(j)];
                if (p == a || p == b || p == c) continue;  // an outline that touches itself at a corner
                if (InTriangle(p, a, b, c)) {
                    blocked = true;
                    break;
                }
            }
            if (blocked) continue;
            tris.push_back({ia, ib, ic});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(k));
            clipped = true;
        }
        if (clipped) continue;
        // No ear: what is left is degenerate or crosses itself. Drop a flat corner if there is one,
        // otherwise clip the sharpest convex corner anyway, so the loop always ends.
        size_t pick = m;
        float best = -1;
        for (size_t k = 0; k < m; ++k) {
            float turn = Turn(pts[static_cast<size_t>(ring[(k + m - 1) % m])], pts[static_cast<size_t>(ring[k])],
                              pts[static_cast<size_t>(ring[(k + 1) % m])]);
            if (std::fabs(turn) <= tol.area) {
                pick = k;
                best = -1;
                break;
            }
            if (turn > best) {
                best = turn;
                pick = k;
            }
        }
        if (pick == m) break;
        if (best > 0) tris.push_back({ring[(pick + m - 1) % m], ring[pick], ring[(pick + 1) % m]});
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    if (ring.size() == 3 && Turn(pts[static_cast<size_t>(ring[0])], pts[static_cast<size_t>(ring[1])],
                                 pts[static_cast<size_t>(ring[2])]) > tol.area) {
        tris.push_back(ring);
    }
    return tris;
}

// Corners that are not flat; -1 when some corner turns right (the piece is not convex).
int ConvexCorners(const Piece& piece, const std::vector<Vec2>& pts, const Tolerance& tol) {
    int corners = 0;
    size_t n = piece.size();
    for (size_t i = 0; i < n; ++i) {
        float turn = Turn(pts[static_cast<size_t>(piece[(i + n - 1) % n])], pts[static_cast<size_t>(piece[i])],
                          pts[static_cast<size_t>(piece[(i + 1) % n])]);
        if (turn < -tol.area) return -1;
        if (turn > tol.area) ++corners;
    }
    return corners;
}

// Joins `a` and `b` across a shared edge into `merged`; false when they share no edge.
bool JoinAcrossEdge(const Piece& a, const Piece& b, Piece& merged) {
    size_t na = a.size(), nb = b.size();
    for (size_t i = 0; i < na; ++i) {
        int from = a[i], to = a[(i + 1) % na];
        for (size_t k = 0; k < nb; ++k) {
            if (b[k] != to || b[(k + 1) % nb] != from) continue;
            // a walked from `to` round to `from`, then b's corners strictly between `from` and `to`.
            merged.clear();
            for (size_t s = 0; s < na; ++s) merged.push_back(a[(i + 1 + s) % na]);
            for (size_t s = 2; s < nb; ++s) merged.push_back(b[(k + s) % nb]);
            return true;
        }
    }
    return false;
}

bool HasRepeats(Piece piece) {
    std::sort(piece.begin(), piece.end());
    return std::adjacent_find(piece.begin(), piece.end()) != piece.end();
}

// Greedy merging of neighbouring pieces while the union stays convex and within the corner budget.
void MergeConvex(std::vector<Piece>& pieces, const std::vector<Vec2>& pts, const Tolerance& tol) {
    Piece merged;
    bool again = true;
    while (again) {
        again = false;
        for (size_t a = 0; a < pieces.size() && !again; ++a) {
            for (size_t b = a + 1; b < pieces.size() && !again; ++b) {
                if (!JoinAcrossEdge(pieces[a], pieces[b], merged)) continue;
                int corners = ConvexCorners(merged, pts, tol);
                if (corners < 3 || corners > ConvexPolygon::kMaxVertices || HasRepeats(merged)) continue;
                pieces[a] = merged;
                pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(b));
                again = true;
            }
        }
    }
}

}  // namespace

PolygonShape::PolygonShape(std::span<const Vec2> outline) { SetPath(0, outline); }

void PolygonShape::SetPath(int index, std::span<const Vec2> outline) {
    if (index < 0) return;
    if (static_cast<size_t>(index) >= paths_.size()) paths_.resize(static_cast<size_t>(index) + 1);
    paths_[static_cast<size_t>(index)].assign(outline.begin(), outline.end());
    Rebuild();
}

void PolygonShape::SetPathCount(int count) {
    paths_.resize(static_cast<size_t>(count < 0 ? 0 : count));
    Rebuild();
}

void PolygonShape::Rebuild() {
    pieces_.clear();
    for (const auto& outline : paths_) Decompose(outline, pieces_);
}

float PolygonShape::Area() const {
    float area = 0;
    for (const ConvexPolygon& p : pieces_) area += p.Area();
    return area;
}

Aabb PolygonShape::Bounds() const {
    Aabb b = Aabb::Empty();
    for (const ConvexPolygon& p : pieces_) b.Include(p.Bounds());
    return b;
}

Aabb PolygonShape::PlaceInto(const Affine2& pose, std::vector<ConvexPolygon>& out) const {
    if (std::fabs(pose.Determinant()) <= 1e-12f) {
        out.clear();
        return Aabb::Empty();
    }
    out.resize(pieces_.size());
    Aabb b = Aabb::Empty();
    for (size_t i = 0; i < pieces_.size(); ++i) {
        out[i] = pieces_[i].Transformed(pose);
        b.Include(out[i].Bounds());
    }
    return b;
}

float PolygonShape::SignedArea(std::span<const Vec2> outline) {
    float twice = 0;
    size_t n = outline.size();
    for (size_t i = 0; i < n; ++i) twice += Vec2::Cross(outline[i], outline[(i + 1) % n]);
    return twice * 0.5f;
}

bool PolygonShape::Decompose(std::span<const Vec2> outline, std::vector<ConvexPolygon>& out) {
    Tolerance tol = ToleranceFor(outline);
    std::vector<Vec2> pts = Clean(outline, tol);
    if (pts.empty()) return false;
    if (SignedArea(pts) < 0) std::reverse(pts.begin(), pts.end());
    std::vector<Piece> pieces = Triangulate(pts, tol);
    MergeConvex(pieces, pts, tol);
    bool any = false;
    Vec2 corners[ConvexPolygon::kMaxVertices];
    for (const Piece& piece : pieces) {
        // Flat corners were needed to find shared edges; the final piece keeps only real corners.
        int n = 0;
        size_t m = piece.size();
        for (size_t i = 0; i < m; ++i) {
            Vec2 a = pts[static_cast<size_t>(piece[(i + m - 1) % m])], b = pts[static_cast<size_t>(piece[i])],
                 c = pts[static_cast<size_t>(piece[(i + 1) % m])];
            if (Turn(a, b, c) > tol.area && n < ConvexPolygon::kMaxVertices) corners[n++] = b;
        }
        if (n < 3) continue;
        out.push_back(ConvexPolygon::FromPoints({corners, static_cast<size_t>(n)}));
        any = true;
    }
    return any;
}

}  // namespace eng
