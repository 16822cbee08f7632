#pragma once
// A set of root nodes loaded together; the scene kept across loads is one of them.
#include <string>
#include <vector>

namespace eng {

class Node;

class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    const std::vector<Node*>& roots() const { return roots_; }
    bool isLoaded() const { return loaded_; }

private:
    friend class World;
    friend class SceneManager;
    friend class Node;
    std::string name_;
    std::vector<Node*> roots_;
    bool loaded_ = true;
};

}  // namespace eng
